#include "ui/document/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "files/designfile.h"
#include "files/safesave.h"

namespace {

// A change reaches the disk within this time, well inside two seconds.
constexpr int writeDelay = 1000;

const char* const designSuffix = ".lmt";
const char* const aboutSuffix = ".json";
const char* const lockSuffix = ".lock";

// Only names this store makes: a run's UUID, as QUuid writes it, and one of
// the three suffixes. Anything else in the folder belongs to someone else.
bool ownname(const QString& name, QString* id)
{
    for (const char* suffix : {designSuffix, aboutSuffix, lockSuffix}) {
        if (!name.endsWith(QLatin1String(suffix)))
            continue;
        const QString base = name.chopped(qsizetype(qstrlen(suffix)));
        if (QUuid::fromString(base).toString(QUuid::WithoutBraces) != base)
            return false;
        *id = base;
        return true;
    }
    return false;
}

// Why copies cannot be kept in the folder, or nothing when they can: a
// symlink may lead into anyone's files, and a folder of another user is
// not ours to write or clear.
std::optional<QString> foreignfolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (info.isSymLink())
        return QCoreApplication::translate(
                   "RecoveryStore", "The recovery folder %1 is a symbolic link: unsaved designs will not be kept for "
                                    "recovery.")
            .arg(shown);
#ifdef Q_OS_UNIX
    if (info.exists() && info.ownerId() != ::geteuid())
        return QCoreApplication::translate(
                   "RecoveryStore",
                   "The recovery folder %1 belongs to another user: unsaved designs will not be kept for "
                   "recovery.")
            .arg(shown);
#endif
    return std::nullopt;
}

std::unique_ptr<QLockFile> takeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Only a run that is gone gives its lock up, however old the lock is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(writeDelay);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryStore::startWrite);
    // One writer, so that two copies are never written at once.
    m_worker.setMaxThreadCount(1);

    if (const auto refused = foreignfolder(m_folder)) {
        // No lock, so no copy is ever written, read or removed there.
        qWarning("%s", qPrintable(*refused));
        m_notices << *refused;
        m_refused = true;
        return;
    }
    if (!QDir().mkpath(m_folder))
        qWarning("Cannot create the recovery folder %s", qPrintable(QDir::toNativeSeparators(m_folder)));
    m_lock = takeLock(filePath(m_id, lockSuffix));
    if (!m_lock)
        qWarning("Cannot lock the recovery folder %s: unsaved designs will not be kept there",
                 qPrintable(QDir::toNativeSeparators(m_folder)));
}

RecoveryStore::~RecoveryStore()
{
    settle();
}

QString RecoveryStore::filePath(const QString& id, const char* suffix) const
{
    return m_folder + QLatin1Char('/') + id + QLatin1String(suffix);
}

QString RecoveryStore::copyPath() const
{
    return filePath(m_id, designSuffix);
}

void RecoveryStore::keep(const Design& design, const QString& fileTitle, const QString& filePath,
                         const SpeciesOffer& offer)
{
    if (!m_lock)
        return;
    m_pending = Pending {design, fileTitle, filePath, offer};
    if (!m_timer.isActive())
        m_timer.start();
}

bool RecoveryStore::encodePending()
{
    const Pending pending = *std::exchange(m_pending, std::nullopt);

    QJsonObject about;
    about[QStringLiteral("filetitle")] = pending.fileTitle;
    about[QStringLiteral("filepath")] = pending.filePath;
    about[QStringLiteral("time")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);

    DesignFileWriter writer;
    writer.setSpeciesOffer(pending.offer);
    std::optional<QByteArray> bytes = writer.encode(pending.design);
    if (!bytes) {
        told(Outcome {writer.errorString()});
        return false;
    }
    // A copy still waiting is older than this one: it is not written at all.
    m_queued = Encoded {std::move(*bytes), QJsonDocument(about).toJson()};
    return true;
}

void RecoveryStore::startWrite()
{
    m_timer.stop();
    if (!m_pending)
        return;
    if (encodePending())
        startQueued();
}

void RecoveryStore::startQueued()
{
    if (m_busy || !m_queued)
        return;
    m_busy = true;
    const Encoded encoded = *std::exchange(m_queued, std::nullopt);
    const QString designPath = copyPath();
    const QString aboutPath = filePath(m_id, aboutSuffix);
    m_worker.start([this, encoded, designPath, aboutPath] {
        // The design first: a description without its design would be no use.
        QString error;
        if (saveFileAtomically(designPath, encoded.design, &error))
            saveFileAtomically(aboutPath, encoded.about, &error);
        {
            const QMutexLocker locker(&m_finishedLock);
            m_finished = Outcome {error};
        }
        QMetaObject::invokeMethod(this, &RecoveryStore::collect, Qt::QueuedConnection);
    });
}

void RecoveryStore::collect()
{
    std::optional<Outcome> outcome;
    {
        const QMutexLocker locker(&m_finishedLock);
        outcome = std::exchange(m_finished, std::nullopt);
    }
    if (!outcome)
        return; // not ended yet, or taken already by a wait
    m_busy = false;
    told(*outcome);
    startQueued();
}

void RecoveryStore::told(const Outcome& outcome)
{
    m_lastFailed = !outcome.error.isEmpty();
    if (!m_lastFailed) {
        m_written = true;
        return;
    }
    // The copy on disk, if any, stays as the last one that could be kept.
    if (!m_warned)
        qWarning("The unsaved design could not be kept for recovery: %s", qPrintable(outcome.error));
    m_warned = true;
}

void RecoveryStore::settle()
{
    while (m_busy) {
        m_worker.waitForDone();
        collect();
    }
}

bool RecoveryStore::writeNow()
{
    m_timer.stop();
    collect();
    const bool encoded = !m_pending || encodePending();
    const bool wrote = m_busy || m_queued;
    startQueued();
    settle();
    if (!encoded)
        return false;
    return wrote ? !m_lastFailed : m_written;
}

void RecoveryStore::remove()
{
    m_timer.stop();
    m_pending.reset();
    m_queued.reset();
    // The write in flight lands first, so that the copy goes for good.
    settle();
    if (!m_written)
        return;
    removeFiles(m_id);
    m_written = false;
}

void RecoveryStore::removeFiles(const QString& id) const
{
    // The design last, so that a description is never left without it by
    // accident in the middle: a design alone is still offered.
    QFile::remove(filePath(id, aboutSuffix));
    QFile::remove(filePath(id, designSuffix));
}

std::optional<RecoveryCopy> RecoveryStore::readCopy(const QString& id)
{
    const QString designPath = filePath(id, designSuffix);
    DesignFileReader reader;
    const DesignFileReader::Outcome outcome = reader.readFile(designPath);
    if (outcome != DesignFileReader::Outcome::Parsed) {
        const QString why =
            outcome == DesignFileReader::Outcome::Rejected ? rejectedFileMessage() : reader.errorString();
        const QString notice = tr("The recovery copy %1 cannot be read, and is kept to be tried again "
                                  "at the next start: %2")
                                   .arg(QDir::toNativeSeparators(designPath), why);
        qWarning("%s", qPrintable(notice));
        m_notices << notice;
        return std::nullopt;
    }
    RecoveryCopy copy;
    copy.id = id;
    copy.design = reader.design();
    copy.time = QFileInfo(designPath).lastModified();

    QFile aboutFile(filePath(id, aboutSuffix));
    if (aboutFile.open(QIODevice::ReadOnly)) {
        const QJsonObject about = QJsonDocument::fromJson(aboutFile.read(64 * 1024)).object();
        copy.fileTitle = about.value(QStringLiteral("filetitle")).toString();
        copy.filePath = about.value(QStringLiteral("filepath")).toString();
        const QDateTime time = QDateTime::fromString(about.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (time.isValid())
            copy.time = time.toLocalTime();
    }
    return copy;
}

QList<RecoveryCopy> RecoveryStore::orphans()
{
    if (m_refused)
        return {};
    QSet<QString> ids;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + QLatin1String(designSuffix),
                                                        QStringLiteral("*") + QLatin1String(aboutSuffix),
                                                        QStringLiteral("*") + QLatin1String(lockSuffix)},
                                                       QDir::Files);
    for (const QString& name : names) {
        if (QString id; ownname(name, &id))
            ids.insert(id);
    }

    QList<RecoveryCopy> found;
    for (const QString& id : std::as_const(ids)) {
        if (id == m_id || m_orphanLocks.count(id))
            continue;
        std::unique_ptr<QLockFile> lock = takeLock(filePath(id, lockSuffix));
        if (!lock)
            continue; // its program still runs, or another start holds it
        if (!QFileInfo::exists(filePath(id, designSuffix))) {
            // No design, so nothing that could be offered: what is left of
            // the run goes, its lock with the lock taken here.
            removeFiles(id);
            continue;
        }
        const std::optional<RecoveryCopy> copy = readCopy(id);
        if (!copy)
            continue; // told, and kept: it may read next time (more memory, say)
        found.append(*copy);
        m_orphanLocks[id] = std::move(lock);
    }
    std::sort(found.begin(), found.end(), [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.time > b.time; });
    return found;
}

QStringList RecoveryStore::takeNotices()
{
    return std::exchange(m_notices, {});
}

void RecoveryStore::forget(const RecoveryCopy& copy)
{
    removeFiles(copy.id);
    m_orphanLocks.erase(copy.id);
}

void RecoveryStore::release()
{
    m_orphanLocks.clear();
}
