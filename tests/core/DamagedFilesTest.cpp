// Damaged design and unit-price files are opened or refused in one line, and never crash the reader.
#include "core/cost/Price.h"
#include "core/model/Design.h"
#include "support/Designs.h"
#include "support/Mutations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// A copy of the design in which one value is another: a number out of all reason, a list emptied or lengthened, a
// key gone. The file stays JSON, so that the reader of each key is tried and not only the parser.
class ValueChanges
{
public:
    // The seed is fixed by default, so each run makes the same changes and a failure can be
    // repeated.
    explicit ValueChanges(const QByteArray& good, unsigned seed = 1)
        : m_good(QJsonDocument::fromJson(good).object()), m_random(seed)
    {
    }

    QByteArray Next()
    {
        // Each call starts from the good design again, so changes do not pile up. Only the random
        // state carries over from call to call.
        QJsonValue root = m_good;
        Change(root, 0);
        return QJsonDocument(root.toObject()).toJson();
    }

private:
    // Gives 0 to count - 1. A count of 0 is taken as 1, which avoids a remainder by zero.
    int Pick(int count) { return int(m_random() % unsigned(std::max(count, 1))); }

    // Goes down one random branch and changes one place. Qt hands out objects and arrays as
    // copies, so each level has to put the changed child back into its own copy and then assign
    // that to value; without this the change would be lost.
    void Change(QJsonValue& value, int depth)
    {
        // The root is always entered unless it is empty, so the result stays a JSON object.
        // Further down, one time in four the whole object is replaced by an odd value instead.
        if (value.isObject() && !value.toObject().isEmpty() && (depth == 0 || Pick(4) > 0)) {
            QJsonObject object = value.toObject();
            const QString key = object.keys().at(Pick(int(object.size())));
            if (Pick(12) == 0) {
                object.remove(key);
            } else {
                QJsonValue inner = object.value(key);
                Change(inner, depth + 1);
                object.insert(key, inner);
            }
            value = object;
        } else if (value.isArray() && !value.toArray().isEmpty() && Pick(4) > 0) {
            QJsonArray array = value.toArray();
            const int at = Pick(int(array.size()));
            switch (Pick(6)) {
            case 0:
                array.removeAt(at);
                break;
            case 1:
                // Puts a copy of the entry beside itself, which makes a list with a duplicate: [a,
                // b] with at = 1 becomes [a, b, b].
                array.insert(at, array.at(at));
                break;
            default: {
                QJsonValue inner = array.at(at);
                Change(inner, depth + 1);
                array.replace(at, inner);
            }
            }
            value = array;
        } else {
            static const QJsonValue kValues[] = {
                0.0,  -0.0,  1e300, -1e300,       1e-300, 9e32,  -9e32, 1e6,  -1e6,         0.001,        -1.0,
                90.0, 360.0, 1.0,   QJsonValue(), true,   false, "",    "は", QJsonArray(), QJsonObject()};
            // About half of the numbers only change sign or grow tenfold: 7.5 becomes -7.5 or 75.
            // Such values are more likely to pass the reader and reach the calculation than those
            // of the table. Anything else, empty lists and objects included, gets an entry of the
            // table, often of another type.
            value = value.isDouble() && Pick(2) ? QJsonValue(value.toDouble() * (Pick(2) ? -1 : 10))
                                                : kValues[Pick(int(std::size(kValues)))];
        }
    }

    QJsonObject m_good;
    std::mt19937 m_random;
};

void ExpectOpenedOrRefused(const QByteArray& json, Calculate calculate)
{
    const OpenedDesign opened = ParseDesign(json, calculate);
    if (!opened.design) {
        EXPECT_FALSE(opened.problem.isEmpty());
        EXPECT_FALSE(opened.problem.contains('\n')) << opened.problem.toStdString();
        return;
    }
    // Whatever is accepted is written so that it opens again, and holds no number that is none.
    const QByteArray saved = DesignToJson(*opened.design);
    // JSON has no such numbers. The whole text is searched, so the examples must not have these
    // letters in a key or a name.
    EXPECT_FALSE(saved.contains("nan") || saved.contains("inf")) << json.toStdString();
    // Only whether the saved text opens matters here, so nothing is calculated a second time.
    const OpenedDesign again = ParseDesign(saved, Calculate::kNothing);
    EXPECT_TRUE(again.design) << again.problem.toStdString() << "\n" << json.toStdString();
}

} // namespace

TEST(DamagedFiles, ADesignWithAnOddValueIsRefusedInOneLineOrCalculatedSoundly)
{
    for (const char* example : {"catch-wall", "two-plans", "published-slopes"}) {
        ValueChanges changed(FileContents(SourcePath(QString("examples/%1.json").arg(example))));
        // Everything is calculated, so that an odd value which the reader lets through is also
        // tried in the calculations.
        for (int i = 0; i < Mutations::Count(100); ++i)
            ExpectOpenedOrRefused(changed.Next(), Calculate::kEverything);
    }
}

TEST(DamagedFiles, ADesignIsRefusedInOneLineOrOpensAndSavesAsAnyOther)
{
    for (const char* example : {"catch-wall", "two-plans", "published-slopes"}) {
        Mutations damaged(FileContents(SourcePath(QString("examples/%1.json").arg(example))));
        for (int i = 0; i < Mutations::Count(300); ++i) {
            ExpectOpenedOrRefused(damaged.Next(), Calculate::kNothing);
        }
    }
}

TEST(DamagedFiles, AUnitPriceFileIsReadWholeOrNotAtAll)
{
    const QTemporaryDir folder;
    const QString good = folder.filePath("good.tnk");
    CPrice shipped;
    // The sound file is written by the program itself, so it follows the present layout without a
    // stored sample.
    ASSERT_EQ(shipped.WritePriceTable(good), "");
    Mutations damaged(FileContents(good));
    const QString path = folder.filePath("damaged.tnk");
    for (int i = 0; i < Mutations::Count(300); ++i) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged.Next());
        // Closing writes out what is still buffered; ReadPriceTable opens the same path below and
        // would otherwise find an incomplete file.
        file.close();
        CPrice table;
        // The table gets exactly one entry before reading, so a failed read that emptied it or
        // filled it in part differs from the copy taken next.
        table.m_Kousyu.resize(1);
        const CPrice before = table;
        // An empty string means success. On failure the table has to equal its copy, so a reader
        // must not change it before the whole file is accepted.
        if (const QString failure = table.ReadPriceTable(path); !failure.isEmpty()) {
            EXPECT_EQ(table, before) << failure.toStdString();
        } else {
            // A table that was read is saved as it was read.
            CPrice reread;
            // Damage may leave a file that still reads, with other values. Those too have to
            // survive writing and reading unchanged.
            ASSERT_EQ(table.WritePriceTable(folder.filePath("again.tnk")), "");
            ASSERT_EQ(reread.ReadPriceTable(folder.filePath("again.tnk")), "");
            EXPECT_EQ(reread.m_Kousyu, table.m_Kousyu);
        }
    }
}
