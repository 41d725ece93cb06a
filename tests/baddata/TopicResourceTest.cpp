// The topic browser over a damaged topic resource of the right size. A block of the wrong size or
// none at all is refused with a message (the link text tests prove that); one of the right size
// cannot be told from the real one, so whatever it holds must still give a browser that opens,
// shows its entries and searches, without reading outside the data.
#include "linktext/TopicBrowser.h"

#include "linktext/TextUnscrambler.h"
#include "linktext/TopicDataSize.h"
#include "linktext/TopicIndex.h"
#include "platform/MessageBox.h"
#include "platform/TextConversion.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QResource>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kosha {
namespace {

// An id of no resource of the program's.
constexpr int StandInId = 4156;

// Registers `bytes` as the resource :/KOSHA/4156 for the life of the object, packed by Qt's
// resource compiler just as the program's own blocks are.
class StandInResource final
{
public:
    explicit StandInResource(const QByteArray& bytes)
    {
        QFile data(folder.filePath("topics.bin"));
        EXPECT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(bytes);
        data.close();
        QFile qrc(folder.filePath("topics.qrc"));
        EXPECT_TRUE(qrc.open(QIODevice::WriteOnly));
        qrc.write(QStringLiteral("<RCC><qresource prefix=\"/KOSHA\"><file alias=\"%1\">topics.bin</file>"
                                 "</qresource></RCC>\n")
                      .arg(StandInId)
                      .toUtf8());
        qrc.close();
        rcc = folder.filePath("topics.rcc");
        EXPECT_EQ(
            QProcess::execute(QStringLiteral(KOSHA_RCC), {"--binary", "--no-compress", qrc.fileName(), "-o", rcc}), 0);
        EXPECT_TRUE(QResource::registerResource(rcc));
        previousId = TopicBrowser::SetTopicResourceId(StandInId);
    }
    ~StandInResource()
    {
        TopicBrowser::SetTopicResourceId(previousId);
        QResource::unregisterResource(rcc);
    }

private:
    QTemporaryDir folder;
    QString rcc;
    int previousId = TopicBrowser::TopicResourceId;
};

TEST(TopicResourceTest, ADamagedBlockOfTheRightSizeStillOpensShowsAndSearches)
{
    std::vector<MessageRecord> boxes;
    const MessageHandler previous = SetMessageHandler([&boxes](const MessageRecord& record) {
        boxes.push_back(record);
        return 1;
    });
    // Random text, and random text dense with the topic text's two signs: nonsense of every shape
    // the tree walk can meet, entries cut off by the end included. It is scrambled as the topic
    // builder scrambles the real text, so that the browser unscrambles it back.
    TextUnscrambler unscrambler;
    unscrambler.SetBase(TopicIndex::TopicBase);
    const std::string key = unscrambler.DecodeGroups(TopicIndex::TopicKeyText);
    std::mt19937 random(156);
    for (unsigned density : {0u, 8u, 64u}) {
        boxes.clear();
        QByteArray bytes(TopicDataSize, '\0');
        for (char& c : bytes) {
            const auto r = random();
            c = static_cast<char>(r % 256 < density ? ((r >> 8) % 2 ? '$' : '#') : r >> 16);
        }
        TextUnscrambler::ScrambleBlock(reinterpret_cast<unsigned char*>(bytes.data()), TopicDataSize, key);
        StandInResource resource(bytes);
        auto browser = std::make_unique<TopicBrowser>();
        EXPECT_TRUE(browser->HasTopicData()) << density;
        browser->ShowModeless();
        QApplication::processEvents();
        EXPECT_LE(browser->EntryCount(), TopicIndex::MaxEntries);
        if (density > 0) {
            EXPECT_GT(browser->EntryCount(), 0) << density;
        }
        for (std::int32_t n = 0; n < browser->EntryCount(); n += 97) {
            browser->SelectEntry(n);
        }
        browser->Control<QComboBox>(TopicBrowser::SearchBoxId)->setEditText(Latin1252ToQString("a"));
        browser->Control<QPushButton>(TopicBrowser::FindFirstId)->click();
        browser->Control<QPushButton>(TopicBrowser::FindNextId)->click();
        QApplication::processEvents();
        // The block cannot be told from a sound one, so it draws no complaint; only a search
        // that finds nothing may say so.
        for (const MessageRecord& box : boxes) {
            EXPECT_EQ(box.text, std::string(TopicBrowser::NotFoundText)) << density;
        }
        browser->hide();
    }
    SetMessageHandler(previous);
}

} // namespace
} // namespace kosha
