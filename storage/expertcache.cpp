/*
 * Keeps the expert's table for one roll mode in a binary file: a 28-byte little-endian header
 * (magic, format, rules version, roll mode, value count), then every value as a little-endian
 * double, then a SHA-256 digest of all the bytes before it. LoadExpertTable checks these parts in
 * that order and sorts a file into Missing, Damaged, Stale or Current. SaveExpertTable builds the
 * same layout and hands it to ReplaceFileContents. ExpertTableFor joins the two: it loads, and
 * only when no current table comes back does it compute, save and return the computed table.
 */
#include "storage/expertcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

#include "storage/atomicsave.h"
#include "storage/textformat.h"

namespace quintok {

namespace {

// The first eight bytes of every table file; a file that does not start with them is Damaged
// rather than Stale.
constexpr char Magic[8] = {'Q', 'T', 'K', 'E', 'X', 'P', 'R', 'T'};
// A file with any other value here loads as Stale, so raising this number makes every kept table
// be computed again.
constexpr quint32 FormatVersion = 1;
// Magic, format, rules version, mode, value count.
constexpr qsizetype HeaderSize = 8 + 4 + 4 + 4 + 8;
// The length of a SHA-256 digest, which fills the file's last bytes.
constexpr qsizetype ChecksumSize = 32;

QByteArray Checksum(const char* data, qsizetype size) {
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256);
}

// Written little-endian so that a file reads back the same on a machine of either byte order.
template <typename T>
void Append(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <typename T>
T Read(const char* at) {
    return qFromLittleEndian<T>(at);
}

}  // namespace

// One file per roll mode, so the two tables never replace each other.
QString ExpertCachePath(expert::RollMode mode) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder + (mode == expert::RollMode::Collective ? QStringLiteral("/expert-collective.table")
                                                          : QStringLiteral("/expert-individual.table"));
}

CachedExpertTable LoadExpertTable(const QString& path, expert::RollMode mode) {
    CachedExpertTable result;
    // No file at all leaves the result at its default, Missing.
    if (!QFileInfo::exists(path)) return result;
    QFile file(path);
    // OpenForReading returns a problem when the file cannot be opened; such a file also counts as
    // Missing.
    if (OpenForReading(file)) return result;
    const std::size_t count = expert::Table::ValueCount();
    // For example, 1000 values give 28 + 8000 + 32 = 8060 bytes.
    const qint64 expected = HeaderSize + static_cast<qint64>(count * sizeof(double)) + ChecksumSize;
    // A file of another format may have another size: the header says.
    const QByteArray header = file.read(HeaderSize);
    if (header.size() < HeaderSize || std::memcmp(header.constData(), Magic, sizeof Magic) != 0) {
        result.State = ExpertCacheState::Damaged;
        return result;
    }
    // After the magic: format at offset 0, rules version at 4, roll mode at 8 and the 64-bit value
    // count at 12.
    const char* at = header.constData() + sizeof Magic;
    if (Read<quint32>(at) != FormatVersion || Read<quint32>(at + 4) != static_cast<quint32>(expert::RulesVersion) ||
        Read<quint32>(at + 8) != static_cast<quint32>(mode)) {
        result.State = ExpertCacheState::Stale;
        return result;
    }
    // Checked only once format, rules and mode match, since only then is the expected size known.
    if (Read<quint64>(at + 12) != count || file.size() != expected) {
        result.State = ExpertCacheState::Damaged;
        return result;
    }
    // The header is kept at the front so that the checksum, which covers it, can be checked over
    // the whole.
    QByteArray bytes = header + file.read(expected - HeaderSize);
    if (bytes.size() != expected ||
        Checksum(bytes.constData(), expected - ChecksumSize) != bytes.right(ChecksumSize)) {
        result.State = ExpertCacheState::Damaged;
        return result;
    }
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = qFromLittleEndian<double>(bytes.constData() + HeaderSize + static_cast<qsizetype>(i * sizeof(double)));
    result.Table = expert::Table::FromValues(mode, std::move(values));
    // FromValues may still refuse the values; the file then counts as Damaged.
    result.State = result.Table ? ExpertCacheState::Current : ExpertCacheState::Damaged;
    return result;
}

std::optional<FileProblem> SaveExpertTable(const QString& path, const expert::Table& table) {
    const auto& values = table.Values();
    QByteArray bytes;
    bytes.reserve(HeaderSize + static_cast<qsizetype>(values.size() * sizeof(double)) + ChecksumSize);
    bytes.append(Magic, sizeof Magic);
    Append<quint32>(bytes, FormatVersion);
    Append<quint32>(bytes, static_cast<quint32>(expert::RulesVersion));
    Append<quint32>(bytes, static_cast<quint32>(table.Mode()));
    Append<quint64>(bytes, static_cast<quint64>(values.size()));
    for (double v : values) Append<double>(bytes, v);
    // The digest covers the header and every value, which is what LoadExpertTable checks.
    bytes.append(Checksum(bytes.constData(), bytes.size()));
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return FileProblem{FileProblem::Action::Save, path, FileProblem::Reason::System,
                           QStringLiteral("the folder cannot be made"), folder};
    // No damaged copy is kept aside and no lock is taken.
    return ReplaceFileContents(path, bytes);
}

expert::Table ExpertTableFor(expert::RollMode mode, const expert::Progress& progress, const QString& path) {
    // An empty path means the default cache file of the mode.
    return ExpertTableFor(mode, path.isEmpty() ? ExpertCachePath(mode) : path, [&] {
        expert::SolveOptions options;
        options.OnProgress = progress;
        return expert::Solve(mode, options);
    });
}

expert::Table ExpertTableFor(expert::RollMode mode, const QString& path,
                             const std::function<expert::Table()>& compute) {
    CachedExpertTable cached = LoadExpertTable(path, mode);
    if (cached.Table) return std::move(*cached.Table);
    expert::Table table = compute();
    SaveExpertTable(path, table);
    return table;
}

}  // namespace quintok
