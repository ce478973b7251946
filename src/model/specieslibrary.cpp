/*
 * Holds the built-in table of woods, finds the colour and figures that belong to a species name,
 * turns species records into lists of text items and back, and edits the user's own list of
 * species. The table is built once, with the catalogue's species first and in catalogue order, so
 * that a catalogue index is also an index into it. A look-up tries the catalogue, then the
 * design's own records, then, if the offer allows it, the library and the user's species. Writing
 * and reading a record share one fixed order of items and must change together. Additions and
 * edits to the user's list pass through one common check, which works on a copy and reports a
 * failure instead of changing anything.
 */
#include "model/specieslibrary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/design.h"

namespace {

// One row of figures for a library wood. Rows are filled by position, so the three flags must keep
// this order. They are plain bools because a library wood answers each of them, while a
// WoodSpecies record may leave one out.
struct Figures
{
    double janka;
    double density;
    bool openPores;
    bool oily;
    bool irritant;
    // The untranslated source text, marked for translation where it is written and translated only
    // in shownNote().
    const char* note;
};

// Fills WoodSpecies by position, so it depends on the order of that type's members. The last one,
// the price, is none for every library wood.
WoodSpecies wood(const QString& name, int red, int green, int blue, const Figures& f)
{
    return WoodSpecies {name,        red,         green,  blue,       f.janka,
                        f.density,   f.openPores, f.oily, f.irritant, QString::fromUtf8(f.note),
                        std::nullopt};
}

// The nine's figures in catalogue order; their colours are the catalogue's.
const Figures nineFigures[speciesCount] = {
    {2520, 905, false, false, true,
     QT_TRANSLATE_NOOP("SpeciesLibrary",
                       "Brown when cut, turns purple in light and darker brown with age; dulls blades.")},
    {1450, 705, false, false, false,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Hard (sugar) maple: the classic board wood, hard and closed-pored.")},
    {950, 560, false, false, false,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Black cherry: darkens from pink to reddish brown with light.")},
    {1010, 610, false, false, false,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Black walnut: a rare sensitizer; its dust is best not breathed.")},
    {800, 590, true, false, false,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Genuine (Honduran) mahogany: soft for an end-grain face.")},
    {1790, 825, false, false, true, QT_TRANSLATE_NOOP("SpeciesLibrary", "Bright yellow, mellowing with age.")},
    {1360, 755, false, false, false,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Its pores are plugged with tyloses, so unlike red oak it holds water out.")},
    {2410, 890, false, false, true, QT_TRANSLATE_NOOP("SpeciesLibrary", "Heavy and hard; dust may irritate the skin.")},
    {2690, 910, false, false, true,
     QT_TRANSLATE_NOOP("SpeciesLibrary", "Brazilian cherry: very hard, darkens with light.")},
};

} // namespace

const std::vector<WoodSpecies>& speciesLibrary()
{
    // Built on the first call and never changed afterwards, so pointers into it, such as those
    // libraryWood() returns, stay good while the program runs.
    static const std::vector<WoodSpecies> library = [] {
        std::vector<WoodSpecies> woods;
        const auto& catalogue = speciesCatalogue();
        // Figures and catalogue entries are paired by position alone. Reordering the catalogue
        // without nineFigures would give woods each other's figures, and lookUpSpecies() counts on
        // these coming first.
        for (int k = 0; k < speciesCount; ++k) {
            const Species& s = catalogue[k];
            woods.push_back(wood(s.name, s.red, s.green, s.blue, nineFigures[k]));
        }
        // Janka hardness (lbf) and density (kg/m3 at 12 % moisture) as the
        // README's table cites them; in name order.
        const auto add = [&](const char* name, int red, int green, int blue, const Figures& f) {
            // The name is stored untranslated, since look-ups compare it exactly.
            woods.push_back(wood(QString::fromUtf8(name), red, green, blue, f));
        };
        // A row reads as colour, then hardness, density, open pores, oily and irritant: Acacia has
        // red 150, green 98, blue 56, hardness 1160, density 640 and no flag set.
        add("Acacia", 150, 98, 56,
            {1160, 640, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Figures of Australian blackwood; boards sold as acacia vary.")});
        add("Ash", 222, 200, 160,
            {1320, 675, true, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "White ash: ring-porous, with open pores.")});
        add("Bamboo", 222, 190, 130,
            {1380, 700, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "A grass, sold as glued-up board; figures vary with the make.")});
        add("Basswood", 236, 222, 190,
            {410, 415, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Very soft: a carving wood, not a cutting face.")});
        add("Beech", 222, 180, 140,
            {1300, 720, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "American beech: moves much with moisture.")});
        add("Birch", 226, 196, 150,
            {1260, 690, false, false, false, QT_TRANSLATE_NOOP("SpeciesLibrary", "Yellow birch.")});
        add("Black Locust", 190, 165, 80,
            {1700, 770, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Its pores are plugged with tyloses; very durable.")});
        add("Bloodwood", 140, 30, 28,
            {2900, 1050, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Satine: very hard and heavy; tough on blades.")});
        add("Canarywood", 214, 150, 70,
            {1520, 830, false, false, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Yellow to orange with darker streaks.")});
        add("Cocobolo", 150, 60, 30,
            {1136, 1095, false, true, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary",
                               "Oily and a strong sensitizer; wipe it with a solvent before gluing.")});
        add("Hickory", 200, 160, 112,
            {1880, 810, false, false, false, QT_TRANSLATE_NOOP("SpeciesLibrary", "Shagbark hickory: very tough.")});
        add("Olive", 200, 170, 110,
            {2700, 990, false, false, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Olea europaea: wild figure; dust may irritate.")});
        add("Osage Orange", 230, 170, 40,
            {2040, 855, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Bright yellow that turns brown with age.")});
        add("Padauk", 178, 58, 32,
            {1970, 745, true, false, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary",
                               "African padauk: orange-red, darkens to brown; its dust stains and irritates.")});
        add("Red Oak", 200, 140, 100,
            {1290, 700, true, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Open pores run through it: a poor end-grain food surface.")});
        add("Sapele", 150, 80, 50,
            {1410, 670, false, false, false,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Interlocked grain that tears out when planed.")});
        add("Soft Maple", 226, 196, 140,
            {950, 610, false, false, false, QT_TRANSLATE_NOOP("SpeciesLibrary", "Red maple: softer than hard maple.")});
        add("Teak", 170, 120, 60,
            {1070, 655, false, true, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Oily and full of silica; wipe it with a solvent before gluing.")});
        add("Wenge", 70, 50, 40,
            {1630, 870, true, false, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Splinters easily; its splinters fester.")});
        add("Zebrawood", 205, 175, 120,
            {1830, 805, true, false, true,
             QT_TRANSLATE_NOOP("SpeciesLibrary", "Striped; open pores and interlocked grain.")});
        return woods;
    }();
    return library;
}

// The name must match exactly, so "red oak" does not find "Red Oak". The library keeps ownership
// of the result, which is null for an unknown name.
const WoodSpecies* libraryWood(const QString& name)
{
    for (const WoodSpecies& w : speciesLibrary()) {
        if (w.name == name)
            return &w;
    }
    return nullptr;
}

QString shownNote(const WoodSpecies& species)
{
    const WoodSpecies* known = libraryWood(species.name);
    // Only a note that is still the library's own text is translated. One that differs, or that
    // belongs to an unknown wood, is shown as it was written.
    if (!known || species.note != known->note)
        return species.note;
    // The stored source text is the key of the translation. The temporary bytes live until the
    // call returns, so the pointer is good for its length.
    return QCoreApplication::translate("SpeciesLibrary", known->note.toUtf8().constData());
}

namespace {

// A record's figures, with those it leaves out taken from the library.
WoodSpecies completed(WoodSpecies record)
{
    // The library only fills gaps. The colour is not among the filled fields, so the record's own
    // colour stands.
    const WoodSpecies* known = libraryWood(record.name);
    if (!known)
        return record;
    // This and the tests like it ask whether a value is present, not whether it is zero: a record
    // that says 0 for the hardness or "no" for a flag keeps its answer.
    if (!record.janka)
        record.janka = known->janka;
    if (!record.density)
        record.density = known->density;
    if (!record.openPores)
        record.openPores = known->openPores;
    if (!record.oily)
        record.oily = known->oily;
    if (!record.irritant)
        record.irritant = known->irritant;
    // An empty note counts as left out, so a record of a library wood cannot say that it has no
    // note.
    if (record.note.isEmpty())
        record.note = known->note;
    if (!record.price)
        record.price = known->price;
    return record;
}

// The pointer leads into the list and is good only until that list changes or goes away. Of two
// records with the same name the first is found.
const WoodSpecies* named(const QList<WoodSpecies>& list, const QString& name)
{
    for (const WoodSpecies& w : list) {
        if (w.name == name)
            return &w;
    }
    return nullptr;
}

// An absent value becomes an empty text, which keeps it apart from a known 0.
QString numberItem(const std::optional<double>& value)
{
    return value ? toText(*value) : QString();
}

// Three states are written: "1", "0" and an empty text for not known.
QString flagItem(const std::optional<bool>& value)
{
    return value ? (*value ? QStringLiteral("1") : QStringLiteral("0")) : QString();
}

} // namespace

std::optional<WoodSpecies> lookUpSpecies(const QString& name, const Design& design, const SpeciesOffer& offer)
{
    // One of the nine is answered first, so a design's record under the same name cannot replace
    // its figures.
    if (speciesIndex(name) >= 0)
        return speciesLibrary()[std::size_t(speciesIndex(name))];
    // This comes before the offer is looked at, so a design keeps its own species even with the
    // library switched off.
    if (const WoodSpecies* record = named(design.species, name))
        return completed(*record);
    // The switch closes off the user's species as well as the library's.
    if (!offer.library)
        return std::nullopt;
    if (const WoodSpecies* known = libraryWood(name))
        return *known;
    // A user species is returned as it is, without completion; its name is not supposed to match a
    // library wood, which userSpeciesNameFault() enforces.
    if (const WoodSpecies* user = named(offer.user, name))
        return *user;
    return std::nullopt;
}

QList<WoodSpecies> speciesRecordsFor(const Design& design, const SpeciesOffer& offer)
{
    // The design's own records stay as they are, used or not, so that a file
    // read and saved again keeps what it held.
    QList<WoodSpecies> records = design.species;
    for (const Layer& layer : design.layers) {
        const QString& name = layer.woodType;
        // The growing list is searched, not the design's own, so a wood used in several layers is
        // added once.
        if (speciesIndex(name) >= 0 || named(records, name))
            continue;
        // A name that cannot be found adds no record and raises no failure here; the caller sees
        // it only by its absence.
        if (const std::optional<WoodSpecies> found = lookUpSpecies(name, design, offer))
            records.append(*found);
    }
    return records;
}

QStringList speciesItems(const WoodSpecies& species)
{
    // The place of an item is its meaning: 0 is the colour, 1 the hardness, 2 the density, 3 to 5
    // the flags, 6 the note and 7 the price. speciesFromItems() reads by the same numbers.
    QStringList items {species.colorHex(),
                       numberItem(species.janka),
                       numberItem(species.density),
                       flagItem(species.openPores),
                       flagItem(species.oily),
                       flagItem(species.irritant),
                       species.note,
                       numberItem(species.price)};
    // Only empty items at the end are dropped, as one in the middle holds the place of those after
    // it. A wood with hardness 950, no density and open pores gives the colour, "950", "" and "1".
    // The colour stays in any case.
    while (items.size() > 1 && items.constLast().isEmpty())
        items.removeLast();
    return items;
}

Result<WoodSpecies> speciesFromItems(const QString& name, const QStringList& items)
{
    // Each sentence takes the item's text (%1) and the species's name (%2).
    const auto fault = [&](const char* sentence, const QString& text) {
        // Both texts are put in by a single call, so a "%2" inside the item's text is not taken
        // for a placeholder.
        return Failure {FieldId(), QCoreApplication::translate("SpeciesLibrary", sentence).arg(text, name)};
    };
    // A name of blanks alone is refused, but any other is kept untrimmed.
    if (name.trimmed().isEmpty())
        return Failure {FieldId(), QCoreApplication::translate("SpeciesLibrary", "A species has no name.")};
    if (items.isEmpty())
        return Failure {FieldId(),
                        QCoreApplication::translate("SpeciesLibrary", "The species \"%1\" has no colour.").arg(name)};
    WoodSpecies species;
    species.name = name;
    const QString& hex = items[0];
    // Digits only: no sign, blank or 0x that a number conversion would take.
    const bool digits = hex.size() == 6 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
                            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
                        });
    if (!digits)
        return fault(QT_TRANSLATE_NOOP("SpeciesLibrary",
                                       "The colour \"%1\" of the species \"%2\" is not six hex digits (RRGGBB)."),
                     hex);
    // The digits have been checked, so the conversion needs no success flag. "8B4513" gives red
    // 139, green 69 and blue 19.
    const uint rgb = hex.toUInt(nullptr, 16);
    species.red = int((rgb >> 16) & 0xff);
    species.green = int((rgb >> 8) & 0xff);
    species.blue = int(rgb & 0xff);

    // Items left off the end read as empty, the counterpart of the trimming in speciesItems().
    // Items after the eighth are not looked at.
    const auto item = [&](int i) { return i < items.size() ? items[i] : QString(); };
    // Pairs each error sentence with the field it concerns. The fields belong to the local record,
    // which is returned only if every item passes.
    const struct
    {
        const char* fault;
        std::optional<double>* field;
    } numbers[] = {
        {QT_TRANSLATE_NOOP("SpeciesLibrary",
                           "The Janka hardness \"%1\" of the species \"%2\" is not a number of 0 or more."),
         &species.janka},
        {QT_TRANSLATE_NOOP("SpeciesLibrary", "The density \"%1\" of the species \"%2\" is not a number of 0 or more."),
         &species.density}};
    for (int i = 0; i < 2; ++i) {
        // Item 0 is the colour, so the hardness is item 1 and the density item 2.
        const QString text = item(i + 1);
        // The field stays unset instead of becoming 0, which lets completed() fill it from the
        // library later.
        if (text.isEmpty())
            continue;
        const std::optional<double> value = toNumber(text);
        // The finiteness test is needed besides the sign test because a NaN is not less than 0.
        if (!value || *value < 0 || !std::isfinite(*value))
            return fault(numbers[i].fault, text);
        *numbers[i].field = *value;
    }
    const struct
    {
        const char* fault;
        std::optional<bool>* field;
    } flags[] = {
        {QT_TRANSLATE_NOOP("SpeciesLibrary", "The open pores option \"%1\" of the species \"%2\" is not 0 or 1."),
         &species.openPores},
        {QT_TRANSLATE_NOOP("SpeciesLibrary", "The oily option \"%1\" of the species \"%2\" is not 0 or 1."),
         &species.oily},
        {QT_TRANSLATE_NOOP("SpeciesLibrary", "The irritant option \"%1\" of the species \"%2\" is not 0 or 1."),
         &species.irritant}};
    for (int i = 0; i < 3; ++i) {
        // The flags start after the colour and the two numbers, at items 3, 4 and 5.
        const QString text = item(i + 3);
        if (text.isEmpty())
            continue;
        // The text is compared untrimmed, so " 1" is refused here.
        if (text != QLatin1String("0") && text != QLatin1String("1"))
            return fault(flags[i].fault, text);
        *flags[i].field = text == QLatin1String("1");
    }
    species.note = item(6);
    // A missing price stays none, while "0" is a price; both ends of the range are allowed.
    if (const QString text = item(7); !text.isEmpty()) {
        const std::optional<double> value = toNumber(text);
        if (!value || *value < 0 || *value > 1000000)
            return fault(QT_TRANSLATE_NOOP("SpeciesLibrary",
                                           "The price \"%1\" of the species \"%2\" is not a number from 0 to 1000000."),
                         text);
        species.price = *value;
    }
    return species;
}

// Returns a sentence for the user when the name will not do and nothing when it will. Clashes
// within the user's own list are not checked here but in placed().
std::optional<QString> userSpeciesNameFault(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("SpeciesLibrary", "A species needs a name.");
    // Names are looked up exactly, so a stray blank at either end would make a second, look-alike
    // name.
    if (trimmed != name)
        return QCoreApplication::translate("SpeciesLibrary", "The name \"%1\" begins or ends with a blank.").arg(name);
    for (const QChar c : name) {
        if (c == u'`' || c == u'|' || c == u'\r' || c == u'\n')
            return QCoreApplication::translate("SpeciesLibrary", "The name \"%1\" holds a character (` | or a line "
                                                                 "break) that a design file cannot keep.")
                .arg(name);
    }
    // The library includes the nine, so their names are refused too. Capitals do not count: "teak"
    // is refused, and the message shows "Teak".
    for (const WoodSpecies& w : speciesLibrary()) {
        if (w.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("SpeciesLibrary", "\"%1\" is the name of a species of the library.")
                .arg(w.name);
    }
    return std::nullopt;
}

namespace {

std::optional<QString> figuresFault(const WoodSpecies& species)
{
    // An absent value passes. Finiteness is tested first because a NaN would slip through both
    // comparisons.
    const auto bad = [](const std::optional<double>& value, double most) {
        return value && (!std::isfinite(*value) || *value < 0 || *value > most);
    };
    if (bad(species.janka, 100000))
        return QCoreApplication::translate("SpeciesLibrary", "The Janka hardness must be a number from 0 to 100000.");
    if (bad(species.density, 100000))
        return QCoreApplication::translate("SpeciesLibrary", "The density must be a number from 0 to 100000.");
    if (bad(species.price, 1000000))
        return QCoreApplication::translate("SpeciesLibrary", "The price must be a number from 0 to 1000000.");
    // Each channel must fit the two hex digits that speciesFromItems() reads for it.
    if (species.red < 0 || species.red > 255 || species.green < 0 || species.green > 255 || species.blue < 0
        || species.blue > 255)
        return QCoreApplication::translate("SpeciesLibrary", "The colour is not a colour.");
    // The characters are those barred from names; blanks at the ends of a note are allowed.
    for (const QChar c : species.note) {
        if (c == u'`' || c == u'|' || c == u'\r' || c == u'\n')
            return QCoreApplication::translate("SpeciesLibrary", "The note holds a character (` | or a line break) "
                                                                 "that a design file cannot keep.");
    }
    return std::nullopt;
}

// Returns the first match or -1. The caller picks the strictness: placed() ignores capitals to
// find clashes, while editing and removing need the exact name.
qsizetype userIndex(const QList<WoodSpecies>& list, const QString& name, Qt::CaseSensitivity cs)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].name.compare(name, cs) == 0)
            return i;
    }
    return -1;
}

// A negative position appends and any other replaces that entry. The list comes by value, so a
// failure leaves the caller's untouched.
Result<QList<WoodSpecies>> placed(QList<WoodSpecies> list, qsizetype at, const WoodSpecies& species)
{
    if (const std::optional<QString> fault = userSpeciesNameFault(species.name))
        return Failure {FieldId(), *fault};
    if (const std::optional<QString> fault = figuresFault(species))
        return Failure {FieldId(), *fault};
    // Comparing with the position lets an entry keep or recase its own name: with "Elm" at index
    // 2, editing it to "elm" finds 2 and passes, while adding "elm" compares 2 with -1 and is
    // refused.
    const qsizetype same = userIndex(list, species.name, Qt::CaseInsensitive);
    if (same >= 0 && same != at)
        return Failure {
            FieldId(),
            QCoreApplication::translate("SpeciesLibrary", "There is a species \"%1\" already.").arg(list[same].name)};
    // An edited species keeps its place in the list.
    if (at < 0)
        list.append(species);
    else
        list[at] = species;
    return list;
}

} // namespace

Result<QList<WoodSpecies>> addUserSpecies(QList<WoodSpecies> list, const WoodSpecies& species)
{
    return placed(std::move(list), -1, species);
}

Result<QList<WoodSpecies>> editUserSpecies(QList<WoodSpecies> list, const QString& name, const WoodSpecies& species)
{
    // The name is the one the entry has now; the new record may carry another, which renames it.
    // The index stays right after the move below, as moving a list keeps its order.
    const qsizetype at = userIndex(list, name, Qt::CaseSensitive);
    if (at < 0)
        return Failure {
            FieldId(),
            QCoreApplication::translate("SpeciesLibrary", "There is no species \"%1\" of your own.").arg(name)};
    return placed(std::move(list), at, species);
}

Result<QList<WoodSpecies>> removeUserSpecies(QList<WoodSpecies> list, const QString& name)
{
    // Only the list is changed: a price stored in the settings under this name, or a record in a
    // design, is not touched. The check below also keeps -1 from reaching removeAt().
    const qsizetype at = userIndex(list, name, Qt::CaseSensitive);
    if (at < 0)
        return Failure {
            FieldId(),
            QCoreApplication::translate("SpeciesLibrary", "There is no species \"%1\" of your own.").arg(name)};
    list.removeAt(at);
    return list;
}
