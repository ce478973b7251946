#include "files/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "files/safesave.h"

namespace {

struct Telling
{
    SettingsStore::Teller teller;
    QList<QStringList> pending;
    QSet<QString> told;
};

Telling& telling()
{
    static Telling state;
    return state;
}

// Each fault once per run: a failing disk must not bring a box every second.
void tellonce(const QStringList& lines)
{
    Telling& state = telling();
    QStringList fresh;
    for (const QString& line : lines) {
        if (!state.told.contains(line)) {
            state.told.insert(line);
            fresh << line;
        }
    }
    if (fresh.isEmpty())
        return;
    if (state.teller)
        state.teller(fresh);
    else
        state.pending << fresh;
}

QString nativepath()
{
    return QDir::toNativeSeparators(SettingsStore::filepath());
}

// Why the file cannot be the settings file, or nothing when it can (an
// absent file can: it is made on the first write). Checked before QSettings
// opens it, which would wait for ever on a FIFO and read a huge file whole.
std::optional<QString> unusable()
{
    const QFileInfo file(SettingsStore::filepath());
    if (!file.exists())
        return std::nullopt;
    if (!file.isFile())
        return QStringLiteral("The settings file %1 is not a regular file: it is neither read nor written, and the "
                              "settings are the defaults.")
            .arg(nativepath());
    if (file.size() > SettingsStore::largestfile)
        return QStringLiteral("The settings file %1 is larger than 1 MB: it is neither read nor written, and the "
                              "settings are the defaults.")
            .arg(nativepath());
    return std::nullopt;
}

// The settings file opened, or nothing (told) when it cannot be.
std::unique_ptr<QSettings> opened()
{
    if (const auto problem = unusable()) {
        tellonce({*problem});
        return nullptr;
    }
    return std::make_unique<QSettings>(SettingsStore::filepath(), QSettings::IniFormat);
}

// A value as the file holds it: a list and its one item read back alike.
QString astext(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u'\n') : value.toString();
}

void tellnotsaved(const QString& cause)
{
    tellonce({QStringLiteral("The settings could not be saved. ") + cannotwritemessage(SettingsStore::filepath(), cause)});
}

// Makes the change on a draft of the file and saves that whole in its place,
// or tells why not and leaves the file as it was. QSettings itself takes a
// short write for success and leaves a file cut short: its draft is checked
// against what it was to hold, and only the safe save touches the file.
bool changefile(const std::function<void(QSettings&)>& change)
{
    if (const auto problem = unusable()) {
        tellonce({*problem});
        return false;
    }
    const QString path = SettingsStore::filepath();
    QByteArray old;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            tellnotsaved(file.errorString());
            return false;
        }
        old = file.read(SettingsStore::largestfile + 1);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        tellnotsaved(scratch.errorString());
        return false;
    }
    const QString draftpath = scratch.filePath(QStringLiteral("draft.ini"));
    QFile draftfile(draftpath);
    QString cause;
    if (!draftfile.open(QIODevice::WriteOnly) || !writeall(draftfile, old, &cause) || !draftfile.flush()) {
        tellnotsaved(cause.isEmpty() ? draftfile.errorString() : cause);
        return false;
    }
    draftfile.close();

    std::map<QString, QString> meant;
    {
        QSettings draft(draftpath, QSettings::IniFormat);
        change(draft);
        // Before the sync, which reads back what reached the file.
        for (const QString& key : draft.allKeys())
            meant[key] = astext(draft.value(key));
        draft.sync();
        if (draft.status() != QSettings::NoError) {
            tellnotsaved(QStringLiteral("the disk is full or the file size limit is reached"));
            return false;
        }
    }
    // Read back under another name: QSettings would give its cached values
    // for the draft's own.
    const QString writtenpath = scratch.filePath(QStringLiteral("written.ini"));
    if (!QFile::rename(draftpath, writtenpath)) {
        tellnotsaved(QStringLiteral("the draft could not be read back"));
        return false;
    }
    std::map<QString, QString> held;
    const QSettings reread(writtenpath, QSettings::IniFormat);
    for (const QString& key : reread.allKeys())
        held[key] = astext(reread.value(key));
    if (held != meant) {
        tellnotsaved(QStringLiteral("the disk is full or the file size limit is reached"));
        return false;
    }
    QFile drafted(writtenpath);
    if (!drafted.open(QIODevice::ReadOnly)) {
        tellnotsaved(drafted.errorString());
        return false;
    }
    QString error;
    QDir().mkpath(QFileInfo(path).path()); // as QSettings would; a failure is told by the save
    if (!savefileatomically(path, drafted.readAll(), &error)) {
        tellonce({QStringLiteral("The settings could not be saved. ") + error});
        return false;
    }
    return true;
}

const QString shopgroup = QStringLiteral("shop/");

// Where a key of withsetting() is stored: "price.Cherry" as price/Cherry.
QString storedkey(const QString& key)
{
    QString stored = key;
    if (pricekeyspecies(key) >= 0)
        stored.replace(QStringLiteral("price."), QStringLiteral("price/"));
    return shopgroup + stored;
}

// The shortest text that reads back as exactly the same double.
QString exacttext(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void SettingsStore::settell(Teller teller)
{
    // A new teller hears of every fault afresh.
    Telling& state = telling();
    state.teller = std::move(teller);
    state.told.clear();
    if (!state.teller)
        return;
    const QList<QStringList> pending = std::exchange(state.pending, {});
    for (const QStringList& lines : pending)
        state.teller(lines);
}

QString SettingsStore::filepath()
{
    // Where QSettings(IniFormat, UserScope, "Lamellator", "Lamellator") keeps
    // it, found without opening it (which would read it).
#if defined(Q_OS_WIN)
    const QString folder = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#elif defined(Q_OS_DARWIN)
    const QString folder = QDir::homePath() + QStringLiteral("/.config");
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return folder + QStringLiteral("/Lamellator/Lamellator.ini");
}

QVariant SettingsStore::value(const QString& key, const QVariant& fallback)
{
    const auto settings = opened();
    return settings ? settings->value(key, fallback) : fallback;
}

bool SettingsStore::setvalue(const QString& key, const QVariant& value)
{
    return changefile([&](QSettings& settings) { settings.setValue(key, value); });
}

bool SettingsStore::remove(const QString& key)
{
    return changefile([&](QSettings& settings) { settings.remove(key); });
}

bool SettingsStore::clear()
{
    return changefile([](QSettings& settings) { settings.clear(); });
}

ShopSettings SettingsStore::shopsettings()
{
    ShopSettings shop;
    const auto settings = opened();
    if (!settings)
        return shop;
    QStringList bad;
    for (const QString& key : shopsettingkeys()) {
        const QVariant stored = settings->value(storedkey(key));
        if (!stored.isValid())
            continue;
        // A text with a comma reads back as a list.
        const QString text = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u',')
                                                                        : stored.toString();
        const Result<ShopSettings> changed = withsetting(shop, key, text);
        if (changed) {
            shop = *changed;
            continue;
        }
        const QString used = settingtext(shop, key);
        bad << QStringLiteral("The settings file %1 has %2=\"%3\": %4 It is %5 instead.")
                   .arg(nativepath(), key, text, changed.failure().cause,
                        used.isEmpty() ? QStringLiteral("no price") : used);
    }
    if (!bad.isEmpty())
        tellonce(bad);
    return shop;
}

bool SettingsStore::saveshopsettings(const ShopSettings& shop)
{
    return changefile([&](QSettings& settings) {
        const std::pair<const char*, double> exact[] = {{"thicknessallowance", shop.thicknessallowance},
                                                        {"lengthallowance", shop.lengthallowance},
                                                        {"waste", shop.waste},
                                                        {"planerwidth", shop.planerwidth},
                                                        {"flattenallowance", shop.flattenallowance}};
        for (const QString& key : shopsettingkeys()) {
            const int species = pricekeyspecies(key);
            if (species >= 0) {
                if (shop.prices[species])
                    settings.setValue(storedkey(key), exacttext(*shop.prices[species]));
                else
                    settings.remove(storedkey(key));
                continue;
            }
            // Every digit where the field is known here, so that a value reads
            // back as the same double; any other key as its box shows it.
            QString text = settingtext(shop, key);
            for (const auto& [name, number] : exact) {
                if (key == QLatin1String(name))
                    text = exacttext(number);
            }
            settings.setValue(storedkey(key), text);
        }
    });
}
