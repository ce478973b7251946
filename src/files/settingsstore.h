#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "model/shopsettings.h"

// The one settings file of the program, for every part that keeps a value
// for the user: ~/.config/Lamellator/Lamellator.ini on Linux (an INI file on
// every system, never the registry), and Qt's test folder while
// QStandardPaths' test mode is on.
//
// A file that cannot be a settings file (a FIFO, a folder, a device, or one
// larger than largestFile) is neither read nor written: the defaults stand
// and the user is told once. Every fault (such a file, a failed write, a
// stored value that is no setting) is told once per run through the teller.
class SettingsStore
{
public:
    static constexpr qint64 largestFile = 1024 * 1024;

    // Gets each fault's lines; the ones found before a teller was set go to
    // it at once, and each fault is told to it once. The command line writes them to standard error, the
    // window shows them in one box.
    using Teller = std::function<void(const QStringList& lines)>;
    static void setTeller(Teller teller);

    static QString filePath();

    static QVariant value(const QString& key, const QVariant& fallback = QVariant());
    // False when the value did not reach the disk (and the user is told).
    static bool setValue(const QString& key, const QVariant& value);
    static bool remove(const QString& key);
    // Every value gone (for tests).
    static bool clear();

    // Group "shop": keys thicknessallowance, lengthallowance, waste,
    // planerwidth, library (1 when on, absent when off) and price/<Species
    // name> (the nine's and any further species's). Each stored value goes
    // through withSetting(); an absent one gives its default, a refused one
    // too, and that is told with the key, the stored text and the value
    // used. The user's species are the array "species" (name, items as
    // speciesItems() joined by "`"), each checked by speciesFromItems() and
    // addUserSpecies(); a refused one is told and left out.
    static ShopSettings shopSettings();
    static bool saveShopSettings(const ShopSettings& settings);
};
