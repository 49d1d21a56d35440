// Looking up a price, and the table's two stored forms: its own file, and its part of a design file.
#include "core/cost/Price.h"

#include "platform/base/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

constexpr int kFileFormat = 1;
// 16 × 1,048,576 = 16,777,216 bytes.
constexpr qint64 kLargestFile = 16 << 20;

// The pointer leads into the vector itself and holds only until that vector changes. Null when no
// entry has exactly this name.
template <typename Entry>
const Entry* Named(const std::vector<Entry>& entries, const QString& name)
{
    const auto found = std::ranges::find(entries, name, &Entry::m_strName);
    return found != entries.end() ? &*found : nullptr;
}

QJsonArray WorksToJson(const std::vector<CKousyuArray>& works)
{
    QJsonArray workList;
    for (const CKousyuArray& work : works) {
        QJsonArray kindList;
        for (const CSyubetuArray& kind : work.m_Syubetu) {
            QJsonArray standardList;
            for (const CStandard& standard : kind.m_Standards) {
                QJsonObject entry{{"name", standard.m_strName}, {"unit", standard.m_strTani}};
                // A missing price is left out rather than written as a number; Number reads the
                // absent key back as NO_VALUE.
                if (HasValue(standard.m_dTanka))
                    entry["price"] = standard.m_dTanka;
                if (!standard.m_strBikou.isEmpty())
                    entry["remark"] = standard.m_strBikou;
                standardList.append(entry);
            }
            kindList.append(QJsonObject{{"name", kind.m_strName}, {"standards", standardList}});
        }
        workList.append(QJsonObject{{"name", work.m_strName}, {"kinds", kindList}});
    }
    return workList;
}

// One JSON object of a table. The first fault that any reader meets is kept in the text that they share.
class ObjectReader
{
public:
    // The path is kept with its dot, so that a fault names its place in full, as in
    // "works[0].kinds[1].name". It stays empty for the outermost object of a price file.
    ObjectReader(const QJsonValue& json, const QString& path, const QStringList& keys, QString& fault)
        : m_object(json.toObject()), m_path(path.isEmpty() ? path : path + "."), m_fault(fault)
    {
        if (!json.isObject() && m_fault.isEmpty())
            m_fault = path + ": { } で囲んだ項目が必要です。";
        // An unknown key is a fault, so a key added to the writing must also be added to the list
        // its reader is given.
        for (const QString& key : m_object.keys())
            Require(keys.contains(key), key, "不明なキーです。");
    }

    // A key that holds null counts as absent.
    bool Has(const QString& key) const { return !m_object[key].isUndefined() && !m_object[key].isNull(); }

    void Require(bool satisfied, const QString& key, const QString& reason)
    {
        if (!satisfied && m_fault.isEmpty())
            m_fault = m_path + key + ": " + reason;
    }

    QString Text(const QString& key)
    {
        // An absent text is no fault and reads as empty.
        Require(!Has(key) || m_object[key].isString(), key, "文字列が必要です。");
        return m_object[key].toString();
    }

    double Number(const QString& key, const FieldSpec& field)
    {
        const double value = m_object[key].toDouble(NO_VALUE);
        // The range is tested first, so that the cast to int is reached only by a value the field
        // admits. For an int field 2.5 fails, since int(2.5) is 2.
        const bool valid = field.Admits(value) && (field.type != FieldSpec::kInt || value == int(value));
        Require(!Has(key) || valid, key,
                QString("%1～%2 の数値が必要です。").arg(qint64(field.min)).arg(qint64(field.max)));
        return valid ? value : NO_VALUE;
    }

    // Entries are found by their names, so a list may not hold a name twice.
    template <typename Entry>
    std::vector<Entry> List(const QString& key, const QStringList& keys, Entry (*read)(ObjectReader&))
    {
        // Unlike a text or a number, a list must be there; an empty one will do.
        Require(m_object[key].isArray(), key, "[ ] で囲んだ一覧が必要です。");
        std::vector<Entry> entries;
        for (const QJsonValue& json : m_object[key].toArray()) {
            // The count of entries read so far is also this one's index, because the loop ends at
            // the first fault and skips nothing.
            ObjectReader reader(json, QString("%1%2[%3]").arg(m_path, key).arg(entries.size()), keys, m_fault);
            Entry entry = read(reader);
            // Checked before the entry is added, or it would find itself.
            reader.Require(!Named(entries, entry.m_strName), "name", "名称が重複しています。");
            if (!m_fault.isEmpty())
                break;
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    const QJsonObject m_object;
    const QString m_path;
    QString& m_fault;
};

CStandard ReadStandard(ObjectReader& in)
{
    // Values in braces are read from left to right, so the first fault reported is that of the
    // leftmost field. Their order must follow the members of CStandard.
    return {in.Text("name"), in.Text("unit"), in.Number("price", CStandard::kTankaField), in.Text("remark")};
}

CSyubetuArray ReadKind(ObjectReader& in)
{
    CSyubetuArray kind{in.Text("name"), in.List("standards", {"name", "unit", "price", "remark"}, ReadStandard)};
    in.Require(kind.m_Standards.size() <= CPrice::kMaxStandards, "standards",
               QString("規格は %1 件までです。").arg(CPrice::kMaxStandards));
    return kind;
}

CKousyuArray ReadWork(ObjectReader& in)
{
    return {in.Text("name"), in.List("kinds", {"name", "standards"}, ReadKind)};
}

std::vector<CKousyuArray> ReadWorks(ObjectReader& in)
{
    return in.List("works", {"name", "kinds"}, ReadWork);
}

} // namespace

const CStandard* CPrice::Find(const QString& kousyu, const QString& syubetu, const QString& standard) const
{
    const CKousyuArray* work = Named(m_Kousyu, kousyu);
    const CSyubetuArray* kind = work ? Named(work->m_Syubetu, syubetu) : nullptr;
    // Each level is searched only within the entry found above it, so the same name may stand
    // under different works. CostEstimator::Row gives a row without a price when this is null.
    return kind ? Named(kind->m_Standards, standard) : nullptr;
}

QString CPrice::ReadPriceTable(const QString& path)
{
    const auto refusal = [&](const QString& reason) {
        return QString("単価ファイル「%1」は読み込めませんでした。\n%2").arg(path, reason);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal("ファイルを開けません。");
    const QByteArray bytes = file.read(kLargestFile);
    if (bytes.isEmpty())
        return "ファイル内にデータが存在しません。このファイルは読み込めませんでした。";
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes left after the read mean that the file exceeds kLargestFile, and it is refused
    // whatever the part read holds.
    if (!document.isObject() || !file.atEnd())
        return refusal("単価ファイルではないか、内容が壊れています。");

    QString fault;
    ObjectReader in(document.object(), "", {"price_format", "description", "works"}, fault);
    in.Require(document["price_format"] == kFileFormat, "price_format", "対応していない形式です。");
    const QString description = in.Text("description");
    const std::vector<CKousyuArray> works = ReadWorks(in);
    // Up to here only local variables were filled, so a refused file leaves the present table as
    // it was. The subtotal mode is no part of a price file and stays too.
    if (!fault.isEmpty())
        return refusal(fault);

    m_Kousyu = works;
    m_strDescription = description;
    m_strFileName = QFileInfo(path).fileName();
    m_strPath = path;
    return {};
}

QString CPrice::WritePriceTable(const QString& path)
{
    const QJsonObject json{
        {"price_format", kFileFormat}, {"description", m_strDescription}, {"works", WorksToJson(m_Kousyu)}};
    const QString failure = SaveFile(path, QJsonDocument(json).toJson());
    // The table takes the new name and path only once the file is written; after a failure it
    // still points to its former file.
    if (failure.isEmpty()) {
        m_strFileName = QFileInfo(path).fileName();
        m_strPath = path;
    }
    return failure;
}

QJsonObject CPrice::ToJson() const
{
    // These keys must agree with the list in FromJson, which refuses others. There is no format
    // number here.
    return {{"file", m_strFileName},
            {"path", m_strPath},
            {"description", m_strDescription},
            {"subtotals", m_nSubtotalMode},
            {"works", WorksToJson(m_Kousyu)}};
}

QString CPrice::FromJson(const QJsonValue& json, const QString& key)
{
    QString fault;
    ObjectReader in(json, key, {"file", "path", "description", "subtotals", "works"}, fault);
    CPrice table;
    // The JSON does not hold the default folder, and the assignment at the end replaces the whole
    // table, so it is carried over first.
    table.m_strDefaultFolder = m_strDefaultFolder;
    table.m_strFileName = in.Text("file");
    table.m_strPath = in.Text("path");
    // An absent or null mode gives kThousands.
    table.m_nSubtotalMode = int(ValueOr(in.Number("subtotals", IntField(kThousands, kYen)), kThousands));
    // With neither key, the description and works of a newly made CPrice stay. With works alone,
    // the description becomes empty, so that it does not describe other works.
    if (in.Has("description") || in.Has("works"))
        table.m_strDescription = in.Text("description");
    if (in.Has("works"))
        table.m_Kousyu = ReadWorks(in);
    // Replaced as a whole or not at all: after a fault this table is unchanged.
    if (fault.isEmpty())
        *this = table;
    return fault;
}
