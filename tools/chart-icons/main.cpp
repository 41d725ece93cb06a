// Renders the four layout-button icons of the character chart (icon resources 155 to 158) into PNG files.
// Run by hand; the pictures are committed under resources/icon/. Usage: kosha-chart-icons OUTPUT_FOLDER
//
// Each icon is a small rounded key cap in the colour of the layout's first group of letters, with a sample of
// the layout drawn on it: the consonants, the vowels and the half forms, the digits and punctuation, and the Latin
// keys of the typing scheme.

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

struct IconSpec
{
    int id;
    QString sample;
    QString family;
    int pixelSize;
    QColor top;
    QColor bottom;
};

QImage RenderIcon(const IconSpec& spec, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF cap(1.0, 1.0, size - 2.0, size - 2.0);
    QPainterPath path;
    path.addRoundedRect(cap, size * 0.18, size * 0.18);
    QLinearGradient gradient(cap.topLeft(), cap.bottomLeft());
    gradient.setColorAt(0.0, spec.top);
    gradient.setColorAt(1.0, spec.bottom);
    painter.fillPath(path, gradient);
    painter.setPen(QPen(spec.bottom.darker(140), 1.0));
    painter.drawPath(path);

    QFont font(spec.family);
    font.setPixelSize(spec.pixelSize * size / 32);
    font.setBold(true);
    painter.setFont(font);
    // A faint shadow under the sample lifts it off the cap.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(cap.translated(0.0, 1.0), Qt::AlignCenter, spec.sample);
    painter.setPen(Qt::white);
    painter.drawText(cap, Qt::AlignCenter, spec.sample);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString devanagari = QStringLiteral("Noto Sans Devanagari");
    if (!QFontDatabase::families().contains(devanagari)) {
        std::fprintf(stderr, "the font family Noto Sans Devanagari is missing (Debian package fonts-noto-core)\n");
        return 1;
    }
    const IconSpec specs[] = {
        {156, QString::fromUtf8("कख"), devanagari, 15, QColor(70, 110, 235), QColor(20, 50, 170)},
        {157, QString::fromUtf8("अआ"), devanagari, 15, QColor(235, 90, 80), QColor(165, 25, 25)},
        {158, QString::fromUtf8("१२"), devanagari, 14, QColor(95, 95, 105), QColor(35, 35, 45)},
        {155, QStringLiteral("ab"), QStringLiteral("DejaVu Sans"), 14, QColor(60, 160, 120), QColor(20, 100, 70)},
    };
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    for (const IconSpec& spec : specs) {
        const QString file = out.filePath(QStringLiteral("%1.png").arg(spec.id));
        if (!RenderIcon(spec, 32).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
