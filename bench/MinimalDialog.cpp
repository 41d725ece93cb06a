// The floor for the start-up benchmark: the smallest Qt 6 Widgets dialog that is a real window (a label and a
// button), started the way the real program is. With KOSHA_FIRST_PAINT_EXIT=1 it writes the same line as the
// real program at its first painted frame and ends there, so that bench/run can time both alike.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstPaintExit final : public QObject
{
public:
    explicit FirstPaintExit(QWidget& window) : QObject(&window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !fired && widget != nullptr && widget->window() == &window) {
            fired = true;
            QTimer::singleShot(0, this, []() {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::fprintf(stderr, "kosha: first paint at %lld\n",
                             static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stderr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    bool fired = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Minimal");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("A minimal Qt 6 dialog."));
    auto* ok = new QPushButton("OK");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    if (qEnvironmentVariableIntValue("KOSHA_FIRST_PAINT_EXIT") != 0) {
        app.installEventFilter(new FirstPaintExit(dialog));
    }
    return dialog.exec();
}
