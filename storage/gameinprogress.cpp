/*
 * Saves and restores a game in progress as compact JSON. SavedGameOf takes a snapshot of a Match
 * and its dice, GameFileBytes writes it, and ParseGameFile checks every field and every rule
 * between fields, rejecting the whole file at the first mismatch; RestoredMatch and ResumeDice
 * then rebuild the state. GameInProgressFile owns the file on disk: Open takes a claim lock held
 * for as long as claim_ lives, reads the file and sets damaged bytes aside, and only then lets
 * Save and Remove act (keeping_). Each write or removal runs under the file's own FileLock, and
 * problems are gathered through Report for TakeProblems.
 */
#include "storage/gameinprogress.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "storage/apppath.h"
#include "storage/atomicsave.h"
#include "storage/filelock.h"
#include "storage/platform.h"
#include "storage/textformat.h"

namespace quintok {

namespace {

// Compared exactly on reading: a file with any other format name is rejected.
const QString FormatName = QStringLiteral("Quintok game in progress");
// ParseGameFile accepts this version and no other.
constexpr int FormatVersion = 1;
// Far above a game of four with its whole log (some 30 KiB) and every extra
// five of a kind a player could roll; a larger file is damaged.
constexpr qint64 MaxGameFileSize = 1024 * 1024;

// CategoryNames is indexed by the category's value, and the same name serves as the JSON key both
// when writing and when reading, so a card is read back only when both sides use this table.
QString Key(Category category)
{
    const std::string_view name = CategoryNames[static_cast<std::size_t>(category)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// One string per category keyed by its name, plus turnsLeft; ReadCard expects exactly these keys
// back.
QJsonObject CardObject(const PlayerCard& card)
{
    QJsonObject cells;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = static_cast<Category>(c);
        cells.insert(Key(category), QString::fromStdString(CellOf(card, category)));
    }
    return {{QStringLiteral("turnsLeft"), card.TurnsLeft}, {QStringLiteral("cells"), cells}};
}

// Each element becomes one JSON value; used for the bools of holds and rolls, for dice faces and
// for per-die counters.
template <class Values>
QJsonArray ArrayOf(const Values& values)
{
    QJsonArray array;
    for (const auto value : values)
        array.append(value);
    return array;
}

QJsonArray RollsArray(const std::vector<RollStep>& rolls)
{
    QJsonArray array;
    for (const RollStep& roll : rolls)
        array.append(QJsonObject{{QStringLiteral("rolled"), ArrayOf(roll.Rolled)},
                                 {QStringLiteral("after"), ArrayOf(roll.After)}});
    return array;
}

// scored is null for a turn that scored nothing, and points are widened to qint64 for the JSON
// value.
QJsonObject TurnLogObject(const TurnLog& turn)
{
    QJsonValue scored = QJsonValue::Null;
    if (turn.Result.Scored)
        scored = Key(*turn.Result.Scored);
    return {{QStringLiteral("player"), turn.Player},
            {QStringLiteral("before"), CardObject(turn.Before)},
            {QStringLiteral("rolls"), RollsArray(turn.Rolls)},
            {QStringLiteral("hints"), turn.Hints},
            {QStringLiteral("scored"), scored},
            {QStringLiteral("dice"), ArrayOf(turn.Result.Dice)},
            {QStringLiteral("bonusRoll"), turn.Result.BonusRoll},
            {QStringLiteral("points"), static_cast<qint64>(turn.Points)}};
}

// A whole number within [low, high]; JSON numbers are doubles.
// Who plays a seat, as the file names it.
const std::array<std::pair<SeatPlayer, QLatin1String>, 3> SeatPlayerKeys{{
    {SeatPlayer::Person, QLatin1String("person")},
    {SeatPlayer::ComputerExpert, QLatin1String("expert")},
    {SeatPlayer::ComputerCasual, QLatin1String("casual")},
}};

// Only the first players seats are written. A seat whose Player matches no key gets an empty
// player string, which ReadSeats then rejects.
QJsonArray SeatsArray(const SeatSetup& seats, int players)
{
    QJsonArray array;
    for (int p = 0; p < players; ++p) {
        const Seat& seat = seats.Seats.at(static_cast<std::size_t>(p));
        QString player;
        for (const auto& [kind, key] : SeatPlayerKeys)
            if (kind == seat.Player)
                player = key;
        array.append(QJsonObject{{QStringLiteral("name"), seat.Name},
                                 {QStringLiteral("player"), player}});
    }
    return array;
}

// The players' seats; a name is taken only as a seat keeps it (trimmed, no
// control characters, at most the longest name a seat takes).
std::optional<SeatSetup> ReadSeats(const QJsonValue& value, int players)
{
    // A file with no seats yields a default SeatSetup; a seats value that is present must be an
    // array of exactly one entry per player.
    SeatSetup seats;
    if (value.isUndefined())
        return seats;
    if (!value.isArray() || value.toArray().size() != players)
        return std::nullopt;
    for (int p = 0; p < players; ++p) {
        const QJsonObject object = value.toArray().at(p).toObject();
        const QJsonValue name = object.value(QStringLiteral("name"));
        const QJsonValue player = object.value(QStringLiteral("player"));
        // The name must already be in the form SeatName gives it, so a name with surrounding
        // spaces is rejected, not trimmed.
        if (!name.isString() || SeatName(name.toString()) != name.toString() || !player.isString())
            return std::nullopt;
        Seat& seat = seats.Seats.at(static_cast<std::size_t>(p));
        seat.Name = name.toString();
        const auto kind = std::find_if(SeatPlayerKeys.begin(), SeatPlayerKeys.end(),
                                       [&](const auto& entry) { return player.toString() == entry.second; });
        if (kind == SeatPlayerKeys.end())
            return std::nullopt;
        seat.Player = kind->first;
    }
    return seats;
}

// For example, 3.0 gives 3, while 2.5, a number outside the range or the string "3" give nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < low || number > high)
        return std::nullopt;
    return static_cast<int>(number);
}

// A cell as a card holds it: empty, or plain decimal digits without a
// leading zero that fit a 16-bit number.
bool IsCellText(const QString& text)
{
    if (text.isEmpty())
        return true;
    // For example "007" fails on its leading zero, "0" passes, and "40000" passes the length check
    // but fails below, being above 32767.
    if (text.size() > 5 || (text.size() > 1 && text.front() == u'0'))
        return false;
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return text.toInt() <= std::numeric_limits<std::int16_t>::max();
}

// turnsLeft must lie in [0, TurnsPerGame]. Since the cells object must have exactly CategoryCount
// keys and each category's key must be found, no extra or missing key gets through.
std::optional<PlayerCard> ReadCard(const QJsonValue& value)
{
    // A value that is not an object gives an empty object here, so its lookups fail;
    // value.isObject() is also checked below.
    const QJsonObject object = value.toObject();
    const auto turns = WholeNumber(object.value(QStringLiteral("turnsLeft")), 0, TurnsPerGame);
    const QJsonValue cellsValue = object.value(QStringLiteral("cells"));
    if (!value.isObject() || !turns || !cellsValue.isObject())
        return std::nullopt;
    const QJsonObject cells = cellsValue.toObject();
    if (cells.size() != CategoryCount)
        return std::nullopt;
    PlayerCard card;
    card.TurnsLeft = static_cast<std::int16_t>(*turns);
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = static_cast<Category>(c);
        const QJsonValue cell = cells.value(Key(category));
        if (!cell.isString() || !IsCellText(cell.toString()))
            return std::nullopt;
        CellOf(card, category) = cell.toString().toStdString();
    }
    return card;
}

// Five values read by read, or none when the array is not five of them.
template <class T, class Read>
std::optional<std::array<T, 5>> ReadFive(const QJsonValue& value, Read read)
{
    // One element that read refuses makes the whole array fail.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 5)
        return std::nullopt;
    std::array<T, 5> values{};
    for (int i = 0; i < 5; ++i) {
        const auto one = read(array.at(i));
        if (!one)
            return std::nullopt;
        values[static_cast<std::size_t>(i)] = static_cast<T>(*one);
    }
    return values;
}

std::optional<bool> ReadBool(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

// 0 is accepted besides 1 to 6: it stands for a die not rolled yet, as ReadDice treats it.
std::optional<int> ReadFace(const QJsonValue& value) { return WholeNumber(value, 0, 6); }

// An empty array is a valid turn with no rolls; each step needs five bools in rolled and five
// faces in after.
std::optional<std::vector<RollStep>> ReadRolls(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<RollStep> rolls;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject roll = item.toObject();
        const auto rolled = ReadFive<bool>(roll.value(QStringLiteral("rolled")), ReadBool);
        const auto after = ReadFive<std::int16_t>(roll.value(QStringLiteral("after")), ReadFace);
        if (!rolled || !after)
            return std::nullopt;
        rolls.push_back({*rolled, *after});
    }
    return rolls;
}

// Every field is read first and all are checked together; the player must be a seat of this game,
// in [0, players - 1].
std::optional<TurnLog> ReadTurnLog(const QJsonValue& value, int players)
{
    const QJsonObject object = value.toObject();
    const auto player = WholeNumber(object.value(QStringLiteral("player")), 0, players - 1);
    const auto before = ReadCard(object.value(QStringLiteral("before")));
    const auto rolls = ReadRolls(object.value(QStringLiteral("rolls")));
    const auto hints = WholeNumber(object.value(QStringLiteral("hints")), 0,
                                   std::numeric_limits<int>::max());
    const QJsonValue scored = object.value(QStringLiteral("scored"));
    const auto dice = ReadFive<std::int16_t>(object.value(QStringLiteral("dice")), ReadFace);
    const auto bonus = ReadBool(object.value(QStringLiteral("bonusRoll")));
    const auto points = WholeNumber(object.value(QStringLiteral("points")), 0,
                                    std::numeric_limits<int>::max());
    if (!value.isObject() || !player || !before || !rolls || !hints || !dice || !bonus || !points
        || !(scored.isNull() || scored.isString()))
        return std::nullopt;
    TurnLog turn;
    turn.Player = *player;
    turn.Before = *before;
    turn.Rolls = *rolls;
    turn.Hints = *hints;
    if (scored.isString()) {
        // A scored name that CategoryNamed does not know rejects the turn.
        turn.Result.Scored = CategoryNamed(scored.toString().toStdString());
        if (!turn.Result.Scored)
            return std::nullopt;
    }
    turn.Result.Dice = *dice;
    turn.Result.BonusRoll = *bonus;
    turn.Points = *points;
    return turn;
}

// The dice of a turn, when a turn in the roll mode can reach them: in
// collective mode no die is rolled before the first roll and every die is
// from then on, and the per-die counters stay at 3; in individual mode a
// die is 0 exactly while its own three rolls are left (a sort carries each
// counter along with its die), no die is held and the collective counter
// stays at 3.
std::optional<SavedDice> ReadDice(const QJsonObject& turn, bool collective)
{
    const auto dice = ReadFive<std::int16_t>(turn.value(QStringLiteral("dice")), ReadFace);
    const auto holds = ReadFive<bool>(turn.value(QStringLiteral("holds")), ReadBool);
    const auto rollsLeft = WholeNumber(turn.value(QStringLiteral("rollsLeft")), 0, 3);
    const auto dieRollsLeft = ReadFive<int>(turn.value(QStringLiteral("dieRollsLeft")),
                                            [](const QJsonValue& v) { return WholeNumber(v, 0, 3); });
    if (!dice || !holds || !rollsLeft || !dieRollsLeft)
        return std::nullopt;
    SavedDice saved{*dice, *holds, *rollsLeft, *dieRollsLeft};
    // For example, in collective mode with rollsLeft 3, every die 0 and every dieRollsLeft 3 the
    // dice are reachable; with rollsLeft 2 a die of 0 is not. In individual mode a 4 with
    // dieRollsLeft 2, not held and rollsLeft 3 is reachable.
    for (std::size_t i = 0; i < 5; ++i) {
        const bool rolled = saved.Dice[i] != 0;
        const bool reachable =
            collective ? rolled == (saved.RollsLeft < 3) && saved.DieRollsLeft[i] == 3
                       : rolled == (saved.DieRollsLeft[i] < 3) && !saved.HoldFlags[i] &&
                             saved.RollsLeft == 3;
        if (!reachable)
            return std::nullopt;
    }
    return saved;
}

}  // namespace

// The turn fields, and game.Turn whose presence marks a turn in progress, are set only while the
// match has one; without a roller the turn gets a value-initialized SavedDice.
SavedGame SavedGameOf(const Match& match, bool rollCollectively, const DiceRoller* dice,
                      const SeatSetup& seats)
{
    SavedGame game;
    game.Seats = seats;
    game.NumberOfPlayers = match.NumberOfPlayers();
    game.RollCollectively = rollCollectively;
    for (int p = 0; p < game.NumberOfPlayers; ++p)
        game.State.Players.at(static_cast<std::size_t>(p)) = match.Card(p);
    game.NextPlayer = match.NextPlayer();
    game.Log = match.Log();
    if (match.TurnInProgress()) {
        game.TurnSoFar = match.CurrentTurnLog();
        game.State.CurrentPlayer = static_cast<std::int16_t>(match.CurrentPlayer());
        game.State.CurrentCard = match.CurrentCard();
        game.Turn = dice ? SavedDice{dice->Dice, dice->HoldFlags, dice->RollsLeft,
                                     dice->DieRollsLeft}
                         : SavedDice{};
    }
    return game;
}

// game.Turn being set tells the Match a turn is in progress, and only then is the turn so far
// handed to its log.
Match RestoredMatch(const SavedGame& game)
{
    Match match(game.NumberOfPlayers, game.State, game.NextPlayer, game.Turn.has_value());
    match.SetLog(game.Log, match.TurnInProgress() ? game.TurnSoFar : TurnLog{});
    return match;
}

// Copies the four dice fields back into the roller, replacing what it held.
void ResumeDice(const SavedDice& saved, DiceRoller& roller)
{
    roller.Dice = saved.Dice;
    roller.HoldFlags = saved.HoldFlags;
    roller.RollsLeft = saved.RollsLeft;
    roller.DieRollsLeft = saved.DieRollsLeft;
}

// The turn object is written only when game.Turn is set; its rolls and hints come from TurnSoFar,
// whose Before card is not written since ParseGameFile rebuilds it from the turn's card.
QByteArray GameFileBytes(const SavedGame& game)
{
    QJsonArray cards;
    for (int p = 0; p < game.NumberOfPlayers; ++p)
        cards.append(CardObject(game.State.Players.at(static_cast<std::size_t>(p))));
    QJsonArray log;
    for (const TurnLog& turn : game.Log.Turns)
        log.append(TurnLogObject(turn));
    QJsonObject root{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("players"), game.NumberOfPlayers},
        {QStringLiteral("rollCollectively"), game.RollCollectively},
        {QStringLiteral("nextPlayer"), game.NextPlayer},
        {QStringLiteral("cards"), cards},
        {QStringLiteral("log"), log},
        {QStringLiteral("seats"), SeatsArray(game.Seats, game.NumberOfPlayers)},
    };
    if (game.Turn) {
        root.insert(QStringLiteral("turn"),
                    QJsonObject{
                        {QStringLiteral("player"), game.State.CurrentPlayer},
                        {QStringLiteral("card"), CardObject(game.State.CurrentCard)},
                        {QStringLiteral("dice"), ArrayOf(game.Turn->Dice)},
                        {QStringLiteral("holds"), ArrayOf(game.Turn->HoldFlags)},
                        {QStringLiteral("rollsLeft"), game.Turn->RollsLeft},
                        {QStringLiteral("dieRollsLeft"), ArrayOf(game.Turn->DieRollsLeft)},
                        {QStringLiteral("rolls"), RollsArray(game.TurnSoFar.Rolls)},
                        {QStringLiteral("hints"), game.TurnSoFar.Hints},
                    });
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The size cap is checked before parsing; any failed check returns nothing, so no partly read game
// is ever returned.
std::optional<SavedGame> ParseGameFile(const QByteArray& bytes)
{
    if (bytes.size() > MaxGameFileSize)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A range of [FormatVersion, FormatVersion] accepts exactly the current version.
    if (root.value(QStringLiteral("format")) != FormatName
        || WholeNumber(root.value(QStringLiteral("version")), FormatVersion, FormatVersion)
               != FormatVersion)
        return std::nullopt;

    SavedGame game;
    // players must lie in [1, MaxPlayers], and there must be exactly one card per player.
    const auto players = WholeNumber(root.value(QStringLiteral("players")), 1, MaxPlayers);
    const QJsonValue collective = root.value(QStringLiteral("rollCollectively"));
    const QJsonValue cards = root.value(QStringLiteral("cards"));
    if (!players || !collective.isBool() || !cards.isArray() || cards.toArray().size() != *players)
        return std::nullopt;
    const auto seats = ReadSeats(root.value(QStringLiteral("seats")), *players);
    if (!seats)
        return std::nullopt;
    game.Seats = *seats;
    game.NumberOfPlayers = *players;
    game.RollCollectively = collective.toBool();
    for (int p = 0; p < *players; ++p) {
        const auto card = ReadCard(cards.toArray().at(p));
        if (!card)
            return std::nullopt;
        game.State.Players.at(static_cast<std::size_t>(p)) = *card;
    }
    // The player whose turn is due has turns left, unless no one has.
    const auto next = WholeNumber(root.value(QStringLiteral("nextPlayer")), 0, *players - 1);
    const auto& cardsRead = game.State.Players;
    const bool anyTurnsLeft = std::any_of(cardsRead.begin(), cardsRead.begin() + *players,
                                          [](const PlayerCard& c) { return c.TurnsLeft > 0; });
    // For example, with two players whose cards have 0 and 5 turns left, a nextPlayer of 0 is
    // rejected; when every card has 0 turns left, any seat is accepted.
    if (!next || (anyTurnsLeft && cardsRead.at(static_cast<std::size_t>(*next)).TurnsLeft == 0))
        return std::nullopt;
    game.NextPlayer = *next;

    // The log may be missing (a file kept before any turn was logged).
    const QJsonValue log = root.value(QStringLiteral("log"));
    // A missing log turns into an empty array below, so no turns are read.
    if (!log.isUndefined() && !log.isArray())
        return std::nullopt;
    for (const QJsonValue& item : log.toArray()) {
        const auto turn = ReadTurnLog(item, *players);
        if (!turn)
            return std::nullopt;
        game.Log.Turns.push_back(*turn);
    }

    const QJsonValue turnValue = root.value(QStringLiteral("turn"));
    if (turnValue.isUndefined())
        return game;
    // A turn value that is not an object gives an empty object here, whose lookups fail;
    // turnValue.isObject() is checked below as well.
    const QJsonObject turn = turnValue.toObject();
    const auto player = WholeNumber(turn.value(QStringLiteral("player")), 0, *players - 1);
    const auto card = ReadCard(turn.value(QStringLiteral("card")));
    const auto dice = ReadDice(turn, game.RollCollectively);
    // A turn is played on a copy of its player's card, which has turns left.
    if (!turnValue.isObject() || !player || !card || !dice || card->TurnsLeft == 0
        || card->TurnsLeft != game.State.Players.at(static_cast<std::size_t>(*player)).TurnsLeft)
        return std::nullopt;
    const auto rolls = ReadRolls(turn.value(QStringLiteral("rolls")));
    const auto hints = WholeNumber(turn.value(QStringLiteral("hints")), 0,
                                   std::numeric_limits<int>::max());
    if (!rolls || !hints)
        return std::nullopt;
    // The turn's player, card and dice fill both the state and the turn so far; its Before is the
    // turn's card.
    game.State.CurrentPlayer = static_cast<std::int16_t>(*player);
    game.State.CurrentCard = *card;
    game.Turn = *dice;
    game.TurnSoFar.Player = *player;
    game.TurnSoFar.Before = *card;
    game.TurnSoFar.Rolls = *rolls;
    game.TurnSoFar.Hints = *hints;
    return game;
}

// Uses the player's data folder as the fallback.
QString GameInProgressFolder(const QString& gameFolder)
{
    return GameInProgressFolder(gameFolder, PlayerDataFolder());
}

QString GameInProgressFolder(const QString& gameFolder, const QString& playerFolder)
{
    // A folder of this account's that no other account may write keeps the
    // game beside the other files. Any other (another account's folder, a
    // group's, everybody's) may be another account's game folder too.
    const auto folder = platform::LookThrough(gameFolder);
    const bool own = folder && folder->Type == platform::Entry::Kind::Folder
                     && folder->Owner == platform::ThisAccount() && !folder->OthersMayWrite;
    // With no player folder to fall back on, the game folder is used even when it is not this
    // account's own.
    if (own || playerFolder.isEmpty())
        return gameFolder;
    return playerFolder;
}

GameInProgressFile::GameInProgressFile(QString folder) : folder_(std::move(folder)) {}

GameInProgressFile::~GameInProgressFile() = default;

QString GameInProgressFile::Path() const
{
    return folder_ + GameInProgressFileName;
}

// Hands over the problems gathered so far and leaves the list empty.
std::vector<FileProblem> GameInProgressFile::TakeProblems()
{
    return std::exchange(problems_, {});
}

void GameInProgressFile::Report(FileProblem problem)
{
    // Once told_ is set, later problems are dropped rather than added.
    if (told_)
        return;
    told_ = true;
    problems_.push_back(std::move(problem));
}

// True when the game file is missing or is this account's; otherwise the problem is reported and
// keeping_ is cleared, so Save and Remove leave the file alone.
bool GameInProgressFile::OursOrAbsent()
{
    const auto entry = platform::LookAt(Path());
    if (!entry || entry->Owner == platform::ThisAccount())
        return true;
    Report({FileProblem::Action::KeepGame, Path(), FileProblem::Reason::OwnedByAnotherAccount,
            QString(), QString()});
    keeping_ = false;
    return false;
}

std::optional<SavedGame> GameInProgressFile::Open()
{
    const QString path = Path();
    // The data folder of an installed copy may not be made yet; the lock
    // file needs it.
    if (!platform::LookThrough(folder_))
        platform::MakeFolders(folder_);
    // No prompt and no wait: when another copy holds the claim, the refusal comes at once. The
    // claim stays held for as long as claim_ lives.
    claim_ = std::make_unique<FileLock>(folder_ + GameInProgressClaimName, RetryPrompt{}, 0);
    // A refused claim is reported as the game's own problem, and claim_ is dropped, so keeping_
    // stays unset and nothing is written.
    if (const auto& refusal = claim_->Refusal()) {
        // Another running copy plays the game the file holds; any other
        // refusal (a lock file that is not the game's) leaves the file
        // alone all the same.
        FileProblem problem = *refusal;
        problem.What = FileProblem::Action::KeepGame;
        problem.Path = path;
        if (problem.Why == FileProblem::Reason::LockHeld)
            problem.Why = FileProblem::Reason::PlayedByAnotherCopy;
        Report(problem);
        claim_.reset();
        return std::nullopt;
    }
    // Set only once the claim is held, so Save and Remove act only for the copy that holds the
    // claim.
    keeping_ = true;
    {
        // What a save cut short by a kill left is cleared with its lock.
        const FileLock lock(path, {}, 0);
    }
    // With no file there is nothing to resume, but keeping_ stays set, so later saves write it.
    if (!platform::LookAt(path) || !OursOrAbsent())
        return std::nullopt;

    QFile file(path);
    // OpenForReading returns a problem when the file cannot be opened.
    if (auto problem = OpenForReading(file)) {
        // Not a file this copy can read: it is left as it is and not written.
        keeping_ = false;
        Report(*problem);
        return std::nullopt;
    }
    // Reading one byte past the cap lets ParseGameFile see that an over-large file is over the
    // cap: 1 MiB + 1 bytes is rejected.
    const QByteArray bytes = file.read(MaxGameFileSize + 1);
    const bool readWhole = file.error() == QFileDevice::NoError;
    file.close();
    // A read that ended in an error is treated like damaged content.
    const std::optional<SavedGame> game = readWhole ? ParseGameFile(bytes) : std::nullopt;
    if (!game) {
        QString keptAs;
        // The damaged bytes are first kept under a damaged copy name; only once that worked is the
        // game file's name removed below.
        if (auto problem = KeepDamagedCopy(path, &keptAs)) {
            // Its bytes are left where they are, and nothing replaces them.
            keeping_ = false;
            problem->What = FileProblem::Action::Read;
            Report(*problem);
            return std::nullopt;
        }
        // Removing the name lets the next save start a fresh file while the kept copy holds the
        // old bytes.
        platform::RemoveName(path);
        Report({FileProblem::Action::Read, path, FileProblem::Reason::DamagedKeptAside, QString(),
                keptAs});
        return std::nullopt;
    }
    // A finished game has nothing left to continue, so its file is removed instead of being
    // returned.
    if (RestoredMatch(*game).IsOver()) {
        Remove();
        return std::nullopt;
    }
    return game;
}

void GameInProgressFile::Save(const SavedGame& game)
{
    if (!keeping_)
        return;
    // A game over, or one in which no die has been rolled yet, leaves
    // nothing to continue.
    const auto& cards = game.State.Players;
    // The count is clamped to [1, MaxPlayers] so the range stays inside the array; a card equal to
    // a freshly initialized one counts as untouched.
    const bool untouched =
        std::all_of(cards.begin(), cards.begin() + std::clamp(game.NumberOfPlayers, 1, MaxPlayers),
                    [](const PlayerCard& card) {
                        PlayerCard fresh;
                        InitializePlayer(fresh);
                        return card == fresh;
                    })
        && (!game.Turn || game.Turn->Dice == DiceValues{});
    if (untouched || RestoredMatch(game).IsOver()) {
        Remove();
        return;
    }
    const QString path = Path();
    // No wait: a lock held by another copy refuses this save at once. A lock file that cannot be
    // made at all gives no refusal, so the write goes ahead and tells whether it works.
    const FileLock lock(path, {}, 0);
    if (const auto& refusal = lock.Refusal()) {
        FileProblem problem = *refusal;
        problem.What = FileProblem::Action::KeepGame;
        Report(problem);
        return;
    }
    // Checked while the lock is held, so another account's file is never replaced.
    if (!OursOrAbsent())
        return;
    // The lock is passed so that the temporary file is recorded in it before anything is written;
    // the old file is not kept aside.
    if (auto problem = ReplaceFileContents(path, GameFileBytes(game), false, &lock)) {
        problem->What = FileProblem::Action::KeepGame;
        Report(*problem);
    }
}

// Does nothing unless Open set keeping_.
void GameInProgressFile::Remove()
{
    if (!keeping_)
        return;
    const QString path = Path();
    const FileLock lock(path, {}, 0);
    // Under the file's lock, a missing file needs no removal and another account's file is only
    // reported.
    if (!platform::LookAt(path) || !OursOrAbsent())
        return;
    // A failed removal is reported with the system's reason.
    if (const auto why = platform::RemoveName(path)) {
        Report({FileProblem::Action::KeepGame, path, FileProblem::Reason::System, *why,
                QString()});
    }
}

}  // namespace quintok
