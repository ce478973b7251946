#include "files/settingsstore.h"

#include <QCoreApplication>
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
void tellOnce(const QStringList& lines)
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

QString nativePath()
{
    return QDir::toNativeSeparators(SettingsStore::filePath());
}

// Why the file cannot be the settings file, or nothing when it can (an
// absent file can: it is made on the first write). Checked before QSettings
// opens it, which would wait for ever on a FIFO and read a huge file whole.
std::optional<QString> unusable()
{
    const QFileInfo file(SettingsStore::filePath());
    if (!file.exists())
        return std::nullopt;
    if (!file.isFile())
        return QCoreApplication::translate("SettingsStore",
                                           "The settings file %1 is not a regular file: it is neither read nor "
                                           "written, and the settings are the defaults.")
            .arg(nativePath());
    if (file.size() > SettingsStore::largestFile)
        return QCoreApplication::translate("SettingsStore",
                                           "The settings file %1 is larger than 1 MB: it is neither read nor "
                                           "written, and the settings are the defaults.")
            .arg(nativePath());
    return std::nullopt;
}

// The settings file opened, or nothing (told) when it cannot be.
std::unique_ptr<QSettings> opened()
{
    if (const auto problem = unusable()) {
        tellOnce({*problem});
        return nullptr;
    }
    return std::make_unique<QSettings>(SettingsStore::filePath(), QSettings::IniFormat);
}

// A value as the file holds it: a list and its one item read back alike.
QString asText(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u'\n') : value.toString();
}

void tellNotSaved(const QString& cause)
{
    tellOnce({QCoreApplication::translate("SettingsStore", "The settings could not be saved. %1")
                  .arg(cannotWriteMessage(SettingsStore::filePath(), cause))});
}

// Makes the change on a draft of the file and saves that whole in its place,
// or tells why not and leaves the file as it was. QSettings itself takes a
// short write for success and leaves a file cut short: its draft is checked
// against what it was to hold, and only the safe save touches the file.
bool changeFile(const std::function<void(QSettings&)>& change)
{
    if (const auto problem = unusable()) {
        tellOnce({*problem});
        return false;
    }
    const QString path = SettingsStore::filePath();
    QByteArray old;
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            tellNotSaved(file.errorString());
            return false;
        }
        old = file.read(SettingsStore::largestFile + 1);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        tellNotSaved(scratch.errorString());
        return false;
    }
    const QString draftPath = scratch.filePath(QStringLiteral("draft.ini"));
    QFile draftFile(draftPath);
    QString cause;
    if (!draftFile.open(QIODevice::WriteOnly) || !writeAll(draftFile, old, &cause) || !draftFile.flush()) {
        tellNotSaved(cause.isEmpty() ? draftFile.errorString() : cause);
        return false;
    }
    draftFile.close();

    std::map<QString, QString> meant;
    {
        QSettings draft(draftPath, QSettings::IniFormat);
        change(draft);
        // Before the sync, which reads back what reached the file.
        for (const QString& key : draft.allKeys())
            meant[key] = asText(draft.value(key));
        draft.sync();
        if (draft.status() != QSettings::NoError) {
            tellNotSaved(
                QCoreApplication::translate("SettingsStore", "the disk is full or the file size limit is reached"));
            return false;
        }
    }
    // Read back under another name: QSettings would give its cached values
    // for the draft's own.
    const QString writtenPath = scratch.filePath(QStringLiteral("written.ini"));
    if (!QFile::rename(draftPath, writtenPath)) {
        tellNotSaved(QCoreApplication::translate("SettingsStore", "the draft could not be read back"));
        return false;
    }
    std::map<QString, QString> held;
    const QSettings reread(writtenPath, QSettings::IniFormat);
    for (const QString& key : reread.allKeys())
        held[key] = asText(reread.value(key));
    if (held != meant) {
        tellNotSaved(
            QCoreApplication::translate("SettingsStore", "the disk is full or the file size limit is reached"));
        return false;
    }
    QFile drafted(writtenPath);
    if (!drafted.open(QIODevice::ReadOnly)) {
        tellNotSaved(drafted.errorString());
        return false;
    }
    QString error;
    QDir().mkpath(QFileInfo(path).path()); // as QSettings would; a failure is told by the save
    if (!saveFileAtomically(path, drafted.readAll(), &error)) {
        tellOnce({QCoreApplication::translate("SettingsStore", "The settings could not be saved. %1").arg(error)});
        return false;
    }
    return true;
}

const QString shopGroup = QStringLiteral("shop/");
const QString userSpeciesArray = QStringLiteral("species");

// Where a key of withSetting() is stored: "price.Cherry" as price/Cherry.
QString storedKey(const QString& key)
{
    QString stored = key;
    if (key.startsWith(QLatin1String("price.")))
        stored.replace(0, 6, QStringLiteral("price/"));
    else if (key.startsWith(QLatin1String("pricem3.")))
        stored.replace(0, 8, QStringLiteral("pricem3/"));
    return shopGroup + stored;
}

// The shortest text that reads back as exactly the same double.
QString exactText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void SettingsStore::setTeller(Teller teller)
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

QString SettingsStore::filePath()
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

bool SettingsStore::setValue(const QString& key, const QVariant& value)
{
    return changeFile([&](QSettings& settings) { settings.setValue(key, value); });
}

bool SettingsStore::remove(const QString& key)
{
    return changeFile([&](QSettings& settings) { settings.remove(key); });
}

bool SettingsStore::clear()
{
    return changeFile([](QSettings& settings) { settings.clear(); });
}

ShopSettings SettingsStore::shopSettings()
{
    ShopSettings shop;
    const auto settings = opened();
    if (!settings)
        return shop;
    QStringList bad;
    // The user's species first: their prices are keys only once they are known.
    const int count = settings->beginReadArray(userSpeciesArray);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        const QString name = settings->value(QStringLiteral("name")).toString();
        const QVariant stored = settings->value(QStringLiteral("items"));
        const QString text =
            stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u',') : stored.toString();
        const Result<WoodSpecies> species = speciesFromItems(name, text.split(u'`'));
        const Result<QList<WoodSpecies>> added =
            species ? addUserSpecies(shop.userSpecies, *species) : Result<QList<WoodSpecies>>(species.failure());
        if (added)
            shop.userSpecies = *added;
        else
            bad << QCoreApplication::translate("SettingsStore",
                                               "The settings file %1 has the species \"%2\": %3 It is left out.")
                       .arg(nativePath(), name, added.failure().cause);
    }
    settings->endArray();
    QStringList keys = shopSettingKeys();
    keys << QStringLiteral("library") << fractionSettingKeys() << cubicMetrePriceKeys();
    for (const QString& prefix : {QStringLiteral("price"), QStringLiteral("pricem3")}) {
        settings->beginGroup(QStringLiteral("shop/") + prefix);
        for (const QString& name : settings->childKeys()) {
            if (speciesIndex(name) < 0)
                keys << prefix + QLatin1Char('.') + name;
        }
        settings->endGroup();
    }
    for (const QString& key : keys) {
        const QVariant stored = settings->value(storedKey(key));
        if (!stored.isValid())
            continue;
        // A text with a comma reads back as a list.
        const QString text =
            stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u',') : stored.toString();
        const Result<ShopSettings> changed = withSetting(shop, key, text);
        if (changed) {
            shop = *changed;
            continue;
        }
        const QString used = settingText(shop, key);
        if (used.isEmpty())
            //: %2 is the setting's key in the file (kept as it is), %3 its value, %4 why it is wrong
            bad << QCoreApplication::translate("SettingsStore",
                                               "The settings file %1 has %2=\"%3\": %4 It is no price instead.")
                       .arg(nativePath(), key, text, changed.failure().cause);
        else
            //: %2 is the setting's key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used
            bad << QCoreApplication::translate("SettingsStore",
                                               "The settings file %1 has %2=\"%3\": %4 It is %5 instead.")
                       .arg(nativePath(), key, text, changed.failure().cause, used);
    }
    if (!bad.isEmpty())
        tellOnce(bad);
    return shop;
}

bool SettingsStore::saveShopSettings(const ShopSettings& shop)
{
    return changeFile([&](QSettings& settings) {
        // What the nine's settings have always been is written as before;
        // the library and the user's species only when there is something.
        if (shop.library)
            settings.setValue(storedKey(QStringLiteral("library")), QStringLiteral("1"));
        else
            settings.remove(storedKey(QStringLiteral("library")));
        const ShopSettings defaults;
        for (const QString& key : fractionSettingKeys()) {
            if (settingText(shop, key) != settingText(defaults, key))
                settings.setValue(storedKey(key), settingText(shop, key));
            else
                settings.remove(storedKey(key));
        }
        settings.beginGroup(QStringLiteral("shop/price"));
        for (const QString& name : settings.childKeys()) {
            if (speciesIndex(name) < 0 && !shop.furtherPrices.contains(name))
                settings.remove(name);
        }
        settings.endGroup();
        for (auto it = shop.furtherPrices.cbegin(); it != shop.furtherPrices.cend(); ++it)
            settings.setValue(storedKey(QStringLiteral("price.") + it.key()), exactText(*it));
        // Prices per cubic metre only where there are some: a file of
        // board-foot prices stays as it was.
        settings.remove(QStringLiteral("shop/pricem3"));
        for (int k = 0; k < speciesCount; ++k) {
            if (shop.cubicMetrePrices[k])
                settings.setValue(storedKey(cubicMetrePriceKeys()[k]), exactText(*shop.cubicMetrePrices[k]));
        }
        for (auto it = shop.furtherCubicMetrePrices.cbegin(); it != shop.furtherCubicMetrePrices.cend(); ++it)
            settings.setValue(storedKey(QStringLiteral("pricem3.") + it.key()), exactText(*it));
        settings.remove(userSpeciesArray);
        if (!shop.userSpecies.isEmpty()) {
            settings.beginWriteArray(userSpeciesArray, int(shop.userSpecies.size()));
            for (int i = 0; i < int(shop.userSpecies.size()); ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("name"), shop.userSpecies[i].name);
                settings.setValue(QStringLiteral("items"), speciesItems(shop.userSpecies[i]).join(u'`'));
            }
            settings.endArray();
        }
        const std::pair<const char*, double> exact[] = {{"thicknessallowance", shop.thicknessAllowance},
                                                        {"lengthallowance", shop.lengthAllowance},
                                                        {"waste", shop.waste},
                                                        {"planerwidth", shop.planerWidth},
                                                        {"flattenallowance", shop.flattenAllowance},
                                                        {"edgeallowance", shop.edgeAllowance},
                                                        {"ripallowance", shop.ripAllowance},
                                                        {"labourhours", shop.labourHours},
                                                        {"hourlyrate", shop.hourlyRate},
                                                        {"finish", shop.finish},
                                                        {"margin", shop.margin}};
        for (const QString& key : shopSettingKeys()) {
            const int species = priceKeySpecies(key);
            if (species >= 0) {
                if (shop.prices[species])
                    settings.setValue(storedKey(key), exactText(*shop.prices[species]));
                else
                    settings.remove(storedKey(key));
                continue;
            }
            // Every digit where the field is known here, so that a value reads
            // back as the same double; any other key as its box shows it.
            QString text = settingText(shop, key);
            for (const auto& [name, number] : exact) {
                if (key == QLatin1String(name))
                    text = exactText(number);
            }
            settings.setValue(storedKey(key), text);
        }
    });
}
