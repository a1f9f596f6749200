#pragma once
// The expert's tables for the windows: each taken from the player's cache
// folder, or computed and kept there, on a thread of its own.

#include <QObject>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "game/expert/expert.h"

class QThread;

namespace quintok {

// The expert's tables for the windows: taken from the player's cache folder,
// or computed there in the background, never on the window thread.
class ExpertTables : public QObject {
    Q_OBJECT
public:
    explicit ExpertTables(QObject* parent = nullptr);
    ~ExpertTables() override;  // stops and joins any computation

    // The table of a roll mode, or null while it is not ready. Asking for a
    // table not ready starts loading/computing it in the background.
    const expert::Table* Table(expert::RollMode mode);
    // How far the computation of a mode's table has come, 0 to 1 (1 when ready).
    double Progress(expert::RollMode mode) const;
    // Tests (and callers that hold a table already) hand one in: ready at once.
    void Provide(expert::Table table);

signals:
    void ProgressChanged(quintok::expert::RollMode mode, double done);
    void Ready(quintok::expert::RollMode mode);

private:
    // One roll mode's table, and the thread that loads or computes it.
    struct Slot {
        std::optional<expert::Table> Table;
        double Done = 0;
        QThread* Worker = nullptr;
        // Tells the worker to stop: the window is going, or a table was
        // provided meanwhile. Shared with the worker, which may outlive the
        // slot's interest in it.
        std::shared_ptr<std::atomic<bool>> Stop;
    };

    Slot& SlotOf(expert::RollMode mode);
    const Slot& SlotOf(expert::RollMode mode) const;
    void Start(expert::RollMode mode);
    void Advance(expert::RollMode mode, double done);
    void Accept(expert::RollMode mode, std::shared_ptr<expert::Table> table);
    void Finished(expert::RollMode mode, QThread* worker);

    std::array<Slot, 2> slots_;
};

}  // namespace quintok
