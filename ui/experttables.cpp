#include "ui/experttables.h"

#include <QThread>
#include <exception>
#include <utility>

#include "storage/expertcache.h"
#include "storage/platform.h"

namespace quintok {

ExpertTables::ExpertTables(QObject* parent) : QObject(parent) {}

ExpertTables::~ExpertTables()
{
    for (Slot& slot : slots_) {
        if (slot.Stop)
            slot.Stop->store(true);
    }
    // What a worker still posts here is dropped with this object.
    for (Slot& slot : slots_) {
        if (slot.Worker != nullptr) {
            slot.Worker->wait();
            delete slot.Worker;
        }
    }
}

ExpertTables::Slot& ExpertTables::SlotOf(expert::RollMode mode)
{
    return slots_[mode == expert::RollMode::Collective ? 0 : 1];
}

const ExpertTables::Slot& ExpertTables::SlotOf(expert::RollMode mode) const
{
    return slots_[mode == expert::RollMode::Collective ? 0 : 1];
}

const expert::Table* ExpertTables::Table(expert::RollMode mode)
{
    Slot& slot = SlotOf(mode);
    if (slot.Table)
        return &*slot.Table;
    Start(mode);
    return nullptr;
}

double ExpertTables::Progress(expert::RollMode mode) const
{
    const Slot& slot = SlotOf(mode);
    return slot.Table ? 1.0 : slot.Done;
}

void ExpertTables::Provide(expert::Table table)
{
    const expert::RollMode mode = table.Mode();
    Slot& slot = SlotOf(mode);
    // A computation of the same table under way is no longer needed.
    if (slot.Stop)
        slot.Stop->store(true);
    slot.Table = std::move(table);
    slot.Done = 1.0;
    emit ProgressChanged(mode, 1.0);
    emit Ready(mode);
}

// The table comes from the cache when it holds a current one; otherwise it
// is computed, at a priority below the window's, and kept there for the next
// run. A missing, stale or damaged cache is simply computed again; a cache
// that cannot be written only means the next run computes it too. The
// worker tells this object only through events, which run on its thread.
void ExpertTables::Start(expert::RollMode mode)
{
    Slot& slot = SlotOf(mode);
    if (slot.Table || slot.Worker != nullptr)
        return;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    slot.Stop = stop;
    slot.Done = 0;
    QThread* worker = QThread::create([this, mode, stop] {
        platform::LowerThisThreadsPriority();
        try {
            const QString path = ExpertCachePath(mode);
            CachedExpertTable cached = LoadExpertTable(path, mode);
            std::shared_ptr<expert::Table> ready;
            if (cached.Table) {
                ready = std::make_shared<expert::Table>(std::move(*cached.Table));
            } else {
                expert::SolveOptions options;
                options.Cancel = stop.get();
                options.OnProgress = [this, mode](double done) {
                    QMetaObject::invokeMethod(
                        this, [this, mode, done] { Advance(mode, done); }, Qt::QueuedConnection);
                };
                ready = std::make_shared<expert::Table>(expert::Solve(mode, options));
                if (stop->load())
                    return;
                SaveExpertTable(path, *ready);
            }
            QMetaObject::invokeMethod(
                this, [this, mode, ready] { Accept(mode, ready); }, Qt::QueuedConnection);
        } catch (const std::exception&) {
            // Out of memory, most likely: no table this time; asking again
            // tries again.
        }
    });
    worker->setObjectName(QStringLiteral("expert tables"));
    connect(worker, &QThread::finished, this, [this, mode, worker] { Finished(mode, worker); });
    slot.Worker = worker;
    worker->start(QThread::LowestPriority);
}

void ExpertTables::Advance(expert::RollMode mode, double done)
{
    Slot& slot = SlotOf(mode);
    // The end is told once the table is in place.
    if (slot.Table || done >= 1.0 || done <= slot.Done)
        return;
    slot.Done = done;
    emit ProgressChanged(mode, done);
}

void ExpertTables::Accept(expert::RollMode mode, std::shared_ptr<expert::Table> table)
{
    Slot& slot = SlotOf(mode);
    if (slot.Table)
        return;
    slot.Table = std::move(*table);
    slot.Done = 1.0;
    emit ProgressChanged(mode, 1.0);
    emit Ready(mode);
}

void ExpertTables::Finished(expert::RollMode mode, QThread* worker)
{
    Slot& slot = SlotOf(mode);
    if (slot.Worker != worker)
        return;
    worker->wait();
    delete worker;
    slot.Worker = nullptr;
    slot.Stop.reset();
}

}  // namespace quintok
