#pragma once

#include <QDateTime>
#include <QList>
#include <QByteArray>
#include <QLockFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

#include "model/design.h"
#include "model/specieslibrary.h"

// A design that a run of the program kept while it was unsaved: the design,
// the file it came from (both empty while untitled) and when it was written.
struct RecoveryCopy
{
    QString id; // the run that wrote it
    Design design;
    QString fileTitle;
    QString filePath;
    QDateTime time;
};

// The recovery copies in one folder, one per running program. Only files
// named as the store names them are ever read or removed there, and a
// folder that is a symbolic link or another user's is not used at all. Each run holds
// a lock of its own there for as long as it lives; a copy whose lock can be
// taken was left by a run that ended without removing it (killed, crashed,
// power lost). Each copy is a design file beside a small description of
// where it came from, both replaced atomically.
//
// The design is encoded on the caller's thread and written by a worker of
// the store's own, one write at a time: a copy made while another is being
// written waits, and replaces any that waits already. Removing the copy,
// writeNow() and the destructor wait for the write in flight, so that no
// write can land after a removal.
class RecoveryStore : public QObject
{
    Q_OBJECT

public:
    // The user's data folder: AppDataLocation, then "recovery".
    static QString defaultFolder();

    explicit RecoveryStore(const QString& folder = defaultFolder(), QObject* parent = nullptr);
    // Lets go of the lock but keeps this run's copy: a run that ends with
    // its design unsaved leaves the copy to be offered at the next start.
    // A write already begun is finished first.
    ~RecoveryStore() override;

    QString folder() const { return m_folder; }
    // This run's copy, while one is written.
    QString copyPath() const;
    bool hasCopy() const { return m_written; }

    // The design as it now stands, kept within a second: the first change
    // after a write starts the clock, later ones only replace what the
    // write will hold, so steady typing still reaches the disk every second.
    // The offer gives the species records of the woods beyond the nine, as
    // a save would write them.
    void keep(const Design& design, const QString& fileTitle, const QString& filePath, const SpeciesOffer& offer = {});
    // Begins writing what keep() was given without waiting for it (what the
    // clock does when it runs out).
    void startWrite();
    // Writes what keep() was given at once and waits for every write begun;
    // true when the design is on disk.
    bool writeNow();
    // Removes this run's copy and forgets any write to come, once the write
    // in flight, if any, has ended.
    void remove();

    // The copies of runs that are no longer running, newest first. Each is
    // held by this store until forget() or release(), so that two programs
    // started together never offer the same copy.
    QList<RecoveryCopy> orphans();
    // Removes an orphan's files.
    void forget(const RecoveryCopy& copy);
    // Lets go of every orphan still held; they wait for another start.
    void release();

    // What the user is to be told and has not been yet (a folder refused, a
    // copy that cannot be read); each is on standard error already.
    QStringList takeNotices();

private:
    QString filePath(const QString& id, const char* suffix) const;
    void removeFiles(const QString& id) const;
    std::optional<RecoveryCopy> readCopy(const QString& id);

    // The bytes of one copy, made on the store's thread.
    struct Encoded
    {
        QByteArray design;
        QByteArray about;
    };
    // What a write on the worker came to: an empty error when it succeeded.
    struct Outcome
    {
        QString error;
    };
    bool encodePending();
    void startQueued();
    void collect();
    void settle();
    void told(const Outcome& outcome);

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;

    struct Pending
    {
        Design design;
        QString fileTitle;
        QString filePath;
        SpeciesOffer offer;
    };
    std::optional<Pending> m_pending;
    std::optional<Encoded> m_queued; // waits for the write in flight
    bool m_busy = false;             // a write is in flight
    bool m_lastFailed = false;       // the last write that ended did not succeed
    QMutex m_finishedLock;
    std::optional<Outcome> m_finished; // set by the worker, taken by collect()
    QThreadPool m_worker;
    bool m_written = false;
    bool m_warned = false; // a failing write is told once per run, not every second
    QStringList m_notices;
    bool m_refused = false; // a symlink or another user's folder: never touched

    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
};
