// The string tables varnstr.mit of the three languages.
//
// Line n of the file is entry n. The loader trims the line, keeps the text after the first "@"
// and drops its first and last character, so every line is written as n@"text": the quotes are
// the dropped characters and keep leading and trailing blanks of the text. Entry 1 loses one more
// leading character after loading, so its text is written with one extra blank in front.

#include "tools/atlastexts/texts_strings.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_lang.h"

namespace atlasgen {

namespace {

// Each row holds an entry number, its English, German and Greek texts, and a note of where it
// appears. Numbers have gaps (9, 24, 29..32 and others), and uiStringCount takes the last row's
// number as the count, so rows must stay in ascending order.
const std::vector<UiString> kStrings = {
    {1, "to ", "zu ",
     "κράτος: ", "identification label: the word before the click name, as in \"Town (to State)\""},
    {2, "Look up:", "Suchen nach:", "Αναζήτηση:", "options dialog: caption of the query type"},
    {3, "People", "Personen", "Πρόσωπα", "options dialog: query type row 0"},
    {4, "Places and cities", "Orte und Städte", "Τόποι και πόλεις",
     "options dialog: query type row 1"},
    {5, "Events", "Ereignisse", "Γεγονότα", "options dialog: query type row 2"},
    {6, "Sort order:", "Sortieren:", "Ταξινόμηση:", "options dialog: caption of the sort order"},
    {7, "By name", "Nach Name", "Κατά όνομα", "options dialog: sort order row 0"},
    {8, "By date", "Nach Datum", "Κατά χρονολογία", "options dialog: sort order row 1"},
    {10, "Location", "Ort zeigen", "Τοποθεσία", "options dialog: the Location button"},
    {11, "Location Date", "Ort und Datum", "Τοποθεσία και χρόνος",
     "options dialog: the Location Date button"},
    {12, "Principal dates:", "Wichtige Daten:", "Χρονολογίες:",
     "options dialog: caption of the selected item's dates"},
    {13, "Country names", "Ländernamen", "Ονόματα χωρών", "options dialog: check box"},
    {14, "Cities", "Städte", "Πόλεις", "options dialog: check box"},
    {15, "City names", "Städtenamen", "Ονόματα πόλεων", "options dialog: check box"},
    {16, "Headlines", "Schlagzeilen", "Επικεφαλίδες", "options dialog: check box"},
    {17, "Print Map", "Karte drucken", "Εκτύπωση χάρτη", "options dialog: print button"},
    {18, "Save Map", "Karte speichern", "Αποθήκευση χάρτη", "options dialog: save button"},
    {19, "Copy Map", "Karte kopieren", "Αντιγραφή χάρτη", "options dialog: clipboard button"},
    {20, "Resolution", "Auflösung", "Ανάλυση", "options dialog: caption of the resolutions"},
    {21, "As Displayed", "Wie angezeigt", "Όπως φαίνεται",
     "resolution 1: options dialog and the Save Map and Print Map submenus"},
    {22, "Finer", "Feiner", "Πιο λεπτομερής",
     "resolution 2: options dialog and the Save Map and Print Map submenus"},
    {23, "Finest", "Am feinsten", "Μέγιστη ανάλυση",
     "resolution 3: options dialog and the Save Map and Print Map submenus"},
    {25, "Map full screen", "Karte im Vollbild", "Χάρτης σε πλήρη οθόνη",
     "options dialog: full-screen check box"},
    {26, "The map has been sent to the printer.", "Die Karte wurde an den Drucker gesendet.",
     "Ο χάρτης στάλθηκε στον εκτυπωτή.", "message after printing the map"},
    {27, "The map has been copied to the clipboard.",
     "Die Karte wurde in die Zwischenablage kopiert.", "Ο χάρτης αντιγράφηκε στο πρόχειρο.",
     "message after copying the map"},
    {28, "The map has been saved.", "Die Karte wurde gespeichert.", "Ο χάρτης αποθηκεύτηκε.",
     "message after saving the map"},
    {33, "Go to the year ", "Zum Jahr ", "Μετάβαση στο έτος ",
     "narration link line: the words before the year of a link"},
    {34, " to the present", " bis heute", " έως σήμερα",
     "options dialog: after the start year of an open-ended item"},
    {39, "The map already shows this date. Type another date into the date field to jump there.",
     "Die Karte zeigt dieses Datum bereits. Geben Sie ein anderes Datum in das Datumsfeld ein, "
     "um dorthin zu springen.",
     "Ο χάρτης δείχνει ήδη αυτή την ημερομηνία. Πληκτρολογήστε άλλη ημερομηνία στο πεδίο "
     "ημερομηνίας για να μεταβείτε εκεί.",
     "message: the jump button refused"},
    {40,
     "The map already shows this date. Type another date into the date field to run the map "
     "there.",
     "Die Karte zeigt dieses Datum bereits. Geben Sie ein anderes Datum in das Datumsfeld ein, "
     "um die Karte dorthin laufen zu lassen.",
     "Ο χάρτης δείχνει ήδη αυτή την ημερομηνία. Πληκτρολογήστε άλλη ημερομηνία στο πεδίο "
     "ημερομηνίας για να κινηθεί ο χάρτης ως εκεί.",
     "message: the go button refused"},
    {42, "Political colours", "Politische Farben", "Πολιτικά χρώματα",
     "options dialog: colour scheme row 0"},
    {43, "Grey", "Grau", "Γκρι", "options dialog: colour scheme row 1"},
    {44, "Near white", "Fast weiß", "Σχεδόν λευκό", "options dialog: colour scheme row 2"},
    {45, "EU membership", "EU-Mitgliedschaft", "Μέλη της ΕΕ",
     "options dialog: colour scheme row 3"},
    {46, "Varnholt map ", "Varnholt-Karte ", "Χάρτης Varnholt ",
     "map export: caption and file name, before the year"},
    {47, "File", "Datei", "Αρχείο", "menu title"},
    {48, "Edit", "Bearbeiten", "Επεξεργασία", "menu title"},
    {49, "Window", "Fenster", "Παράθυρο", "menu title"},
    {50, "Help", "Hilfe", "Βοήθεια", "menu title"},
    {51, "Save Map", "Karte speichern", "Αποθήκευση χάρτη", "File menu: save submenu"},
    {52, "Print Map", "Karte drucken", "Εκτύπωση χάρτη", "File menu: print submenu"},
    {53, "Quit", "Beenden", "Έξοδος", "File menu: quit"},
    {55, "Copy", "Kopieren", "Αντιγραφή", "Edit menu: copy the map"},
    {56, "Zoom In", "Vergrößern", "Μεγέθυνση", "Window menu"},
    {57, "Zoom Out", "Verkleinern", "Σμίκρυνση", "Window menu"},
    {58, "Main Map", "Hauptkarte", "Κύριος χάρτης", "Window menu"},
    {59, "Narrate", "Erzählung", "Αφήγηση", "Window menu"},
    {60, "Options", "Optionen", "Επιλογές", "Window menu"},
    {61, "Preferences", "Einstellungen", "Προτιμήσεις", "Window menu: preferences"},
    {62, "Using Varnholt", "Varnholt benutzen", "Χρήση του Varnholt", "Help menu: help page"},
    {63, "About Varnholt", "Über Varnholt", "Σχετικά με το Varnholt", "Help menu: about box"},
    {64, "The new language takes effect the next time you start Varnholt. Varnholt will now quit.",
     "Die neue Sprache gilt ab dem nächsten Start von Varnholt. Varnholt wird jetzt beendet.",
     "Η νέα γλώσσα θα ισχύσει στην επόμενη εκκίνηση του Varnholt. Το Varnholt θα κλείσει τώρα.",
     "message after a language key (shown in the language being left)"},
};

// This is a linear search that returns the first row with number n. If a number were duplicated,
// the later row would never be found. Numbers in the gaps return null.
const UiString *findRow(int n) {
    for (const UiString &s : kStrings)
        if (s.number == n) return &s;
    return nullptr;
}

} // namespace

const std::vector<UiString> &uiStrings() { return kStrings; }

// This is the number of the last row, 64, not the row count. stringTable writes one line for every
// number up to it.
int uiStringCount() { return kStrings.back().number; }

std::string uiString(std::string_view lang, int n) {
    const int li = languageIndex(lang);
    // English entry 1 is returned as "to " directly, before the table is searched.
    if (n == 1 && li == 0) return "to ";
    const UiString *row = findRow(n);
    // A number with no row gives an empty string. en(n) in the picture code relies on this for
    // unknown entries.
    if (!row) return {};
    return Tri{row->en, row->de, row->el}.in(li);
}

std::string stringTable(std::string_view lang) {
    const int li = languageIndex(lang);
    std::string out;
    // Lines run from 1 to the highest number. Gaps are written as n@"" so that line n still holds
    // entry n: entry 9 becomes 9@"".
    for (int n = 1; n <= uiStringCount(); ++n) {
        const UiString *row = findRow(n);
        std::string text = row ? Tri{row->en, row->de, row->el}.in(li) : "";
        // In English, entry 1 is written as 1@" to ". The loader drops the quotes and then one
        // more leading character, which leaves "to ".
        if (n == 1) text = " " + text; // the loader drops the first character of entry 1
        // Each line ends with a carriage return and line feed.
        out += std::to_string(n) + "@\"" + text + "\"\r\n";
    }
    return out;
}

} // namespace atlasgen
