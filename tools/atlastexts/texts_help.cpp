// The help page help.htm of the three languages: the program's controls, in the page format of
// the narration window, with pictures of the controls and the anchor "home" at its top.
//
// Page-format notes that shape the text: the text before a tag always gets a blank at its end,
// so no closing tag is followed by punctuation; an anchor made by "a name" lies on the baseline of
// the line it stands on, so each section's anchor stands before the paragraph break above its
// heading, and a jump to it shows the heading at the top.

#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_lang.h"
#include "tools/atlastexts/texts_strings.h"

#include <cctype>

namespace atlasgen {

namespace {

// One piece of the help page, in page order: a heading with its anchor, a paragraph, or a picture
// given by file name. Fields that a kind does not use are empty or null.
struct Block {
    enum Kind { Heading, Paragraph, Picture } kind;
    Tri text;           // heading or paragraph text; "{n}" stands for string-table entry n
    const char *anchor; // Heading: the section's anchor
    // Picture only: the file name written into the img tag; null for the other kinds.
    const char *picture;
};

// The three constructors leave each kind's unused fields empty or null, so helpPage reads anchor
// only for headings and picture only for pictures.
Block heading(const char *anchor, Tri t) { return {Block::Heading, t, anchor, nullptr}; }
// Paragraph text is HTML of the page subset and may contain <b> tags and placeholders.
Block para(Tri t) { return {Block::Paragraph, t, nullptr, nullptr}; }
// A picture's three empty texts are never written to the page.
Block picture(const char *name) { return {Block::Picture, {"", "", ""}, nullptr, name}; }

// Fixed words of the page, given in English, German and Greek, the order of kLanguages, and chosen
// with in(li).
const Tri kTitle{"Using Varnholt", "Varnholt benutzen", "Χρήση του Varnholt"};
const Tri kContents{"Contents", "Inhalt", "Περιεχόμενα"};
// Label of the links back to the "home" anchor.
const Tri kTop{"Back to the top", "Nach oben", "Επιστροφή στην αρχή"};
// Label of the last contents entry, which leads out of the help into the first narration chapter.
const Tri kStory{"Begin the story in the year 1000", "Die Geschichte ab dem Jahr 1000 lesen",
                 "Η ιστορία από το έτος 1000"};

// Introduction under the title. It is inserted without expand, so it must not contain
// placeholders.
const Tri kHelpIntro{
    "Varnholt is an atlas of political history. The map shows the states, borders, places and "
    "cities of one date between the years 1000 and 2003, and it changes as the date moves. This "
    "window tells the story of the years on the map and follows the date.",
    "Varnholt ist ein Atlas der politischen Geschichte. Die Karte zeigt die Staaten, Grenzen, "
    "Orte und Städte eines Datums zwischen den Jahren 1000 und 2003 und verändert sich, wenn das "
    "Datum weiterläuft. Dieses Fenster erzählt die Geschichte der Jahre auf der Karte und folgt "
    "dem Datum.",
    "Το Varnholt είναι ένας άτλαντας πολιτικής ιστορίας. Ο χάρτης δείχνει τα κράτη, τα σύνορα, "
    "τους τόπους και τις πόλεις μιας ημερομηνίας ανάμεσα στα έτη 1000 και 2003 και αλλάζει καθώς "
    "προχωρά η ημερομηνία. Αυτό το παράθυρο αφηγείται την ιστορία των ετών του χάρτη και "
    "ακολουθεί την ημερομηνία."};

// Blocks in page order, built once on the first call. The contents list and the body both walk
// them, so headings appear in the same order in both. Placeholders in the text are resolved by
// expand.
const std::vector<Block> &sections() {
    // Each picture stands between its heading and the paragraph describing it. The keys section
    // has no picture, so its first paragraph follows the heading directly.
    static const std::vector<Block> blocks = {
        heading("time", {"Moving through time", "Durch die Zeit", "Ταξίδι στον χρόνο"}),
        picture("timectl.png"),
        para({"The <b>time control</b> plays the map like a film. The triangles run time forward "
              "or backward; the buttons at either end run to the first or the last date at full "
              "speed; the double bar in the middle stops. While time runs, a click on the bars "
              "makes it faster or slower: there are eight speeds, from a tenth of a year every "
              "three seconds to a whole year at a time.",
              "Die <b>Zeitsteuerung</b> spielt die Karte wie einen Film ab. Die Dreiecke lassen "
              "die Zeit vorwärts oder rückwärts laufen; die Knöpfe an beiden Enden laufen mit "
              "voller Geschwindigkeit zum ersten oder letzten Datum; der Doppelbalken in der Mitte "
              "hält an. Während die Zeit läuft, macht ein Klick auf die Balken sie schneller oder "
              "langsamer: Es gibt acht Geschwindigkeiten, von einem Zehntel Jahr alle drei "
              "Sekunden bis zu einem ganzen Jahr auf einmal.",
              "Ο <b>έλεγχος χρόνου</b> παίζει τον χάρτη σαν ταινία. Τα τρίγωνα κινούν τον χρόνο "
              "προς τα εμπρός ή προς τα πίσω· τα κουμπιά στις δύο άκρες τρέχουν με πλήρη ταχύτητα "
              "στην πρώτη ή στην τελευταία ημερομηνία· η διπλή μπάρα στη μέση σταματά. Όσο τρέχει "
              "ο χρόνος, ένα κλικ στις μπάρες τον κάνει γρηγορότερο ή αργότερο: υπάρχουν οκτώ "
              "ταχύτητες, από ένα δέκατο του έτους κάθε τρία δευτερόλεπτα έως ένα ολόκληρο έτος "
              "τη φορά."}),
        picture("date.png"),
        para({"The <b>date field</b> shows the date with its tenth of a year. Click it, type a "
              "year such as 1648 or 1815.5 and press Return to jump there; two quick clicks empty "
              "the field, and Escape brings the old date back. The plus and minus button on its "
              "left steps a tenth of a year forward or back. On its right, the hollow arrow jumps "
              "to the typed date and the solid arrow runs the map there quickly. The double arrow "
              "below the field swaps the date with a second one (1938 at first) so that two dates "
              "can be compared.",
              "Das <b>Datumsfeld</b> zeigt das Datum mit seinem Zehntel Jahr. Klicken Sie hinein, "
              "tippen Sie ein Jahr wie 1648 oder 1815.5 und drücken Sie Return, um dorthin zu "
              "springen; zwei schnelle Klicks leeren das Feld, und Escape bringt das alte Datum "
              "zurück. Der Plus-Minus-Knopf links davon geht ein Zehntel Jahr vor oder zurück. "
              "Rechts davon springt der hohle Pfeil zum getippten Datum, und der volle Pfeil lässt "
              "die Karte schnell dorthin laufen. Der Doppelpfeil unter dem Feld tauscht das Datum "
              "mit einem zweiten (anfangs 1938), sodass sich zwei Daten vergleichen lassen.",
              "Το <b>πεδίο ημερομηνίας</b> δείχνει την ημερομηνία με το δέκατο του έτους. Κάντε "
              "κλικ σε αυτό, πληκτρολογήστε ένα έτος όπως 1648 ή 1815.5 και πατήστε Return για να "
              "μεταβείτε εκεί· δύο γρήγορα κλικ αδειάζουν το πεδίο και το Escape επαναφέρει την "
              "προηγούμενη ημερομηνία. Το κουμπί συν και πλην στα αριστερά του προχωρά ένα δέκατο "
              "του έτους μπροστά ή πίσω. Στα δεξιά του, το κούφιο βέλος μεταβαίνει στην "
              "πληκτρολογημένη ημερομηνία και το γεμάτο βέλος κινεί γρήγορα τον χάρτη ως εκεί. Το "
              "διπλό βέλος κάτω από το πεδίο ανταλλάσσει την ημερομηνία με μια δεύτερη (αρχικά το "
              "1938) ώστε να συγκρίνετε δύο ημερομηνίες."}),
        heading("map", {"Looking at the map", "Die Karte betrachten", "Εξερεύνηση του χάρτη"}),
        picture("zmroll.png"),
        para({"The <b>zoom control</b> at the top right: a click left of its marker shows a "
              "wider area, a click on it or right of it comes closer. The <b>compass rose</b> "
              "beside it moves the map in eight directions; the direction under the pointer "
              "lights up.",
              "Der <b>Zoomregler</b> oben rechts: Ein Klick links von seiner Marke zeigt ein "
              "größeres Gebiet, ein Klick auf sie oder rechts von ihr geht näher heran. Die "
              "<b>Windrose</b> daneben verschiebt die Karte in acht Richtungen; die Richtung unter "
              "dem Zeiger leuchtet auf.",
              "Ο <b>ρυθμιστής ζουμ</b> πάνω δεξιά: ένα κλικ αριστερά από τον δείκτη του δείχνει "
              "ευρύτερη περιοχή, ένα κλικ πάνω του ή δεξιά του φέρνει τον χάρτη πιο κοντά. Το "
              "<b>ανεμολόγιο</b> δίπλα του μετακινεί τον χάρτη προς οκτώ κατευθύνσεις· η "
              "κατεύθυνση κάτω από τον δείκτη του ποντικιού φωτίζεται."}),
        picture("map-en.png"),
        para({"A click on the map names what lies there: the label shows the city and the place "
              "under the pointer and the state they belong to, then fades into the map. Drag the "
              "map to move it and turn the mouse wheel to zoom. A click with the Control key "
              "brings the point to the middle and zooms in, with Shift as well it zooms out; a "
              "click with the Option (Alt) key starts a move of the map. In the grey and "
              "near-white colour schemes a double click lights a state up in its own colour.",
              "Ein Klick auf die Karte benennt, was dort liegt: Das Schild zeigt die Stadt und den "
              "Ort unter dem Zeiger und den Staat, zu dem sie gehören, und verblasst dann. Ziehen "
              "verschiebt die Karte, das Mausrad zoomt. Ein Klick mit der Control-Taste holt den "
              "Punkt in die Mitte und zoomt hinein, mit Shift dazu hinaus; ein Klick mit der "
              "Option-Taste (Alt) beginnt ein Verschieben der Karte. In den Farbschemata Grau "
              "und Fast weiß hebt ein Doppelklick einen Staat in seiner eigenen Farbe hervor.",
              "Ένα κλικ στον χάρτη ονομάζει ό,τι βρίσκεται εκεί: η ετικέτα δείχνει την πόλη και "
              "τον τόπο κάτω από τον δείκτη και το κράτος στο οποίο ανήκουν και έπειτα σβήνει. "
              "Σύρετε τον χάρτη για να τον μετακινήσετε και γυρίστε τον τροχό του ποντικιού για "
              "ζουμ. Ένα κλικ με το πλήκτρο Control φέρνει το σημείο στη μέση και μεγεθύνει, μαζί "
              "με το Shift σμικρύνει· ένα κλικ με το πλήκτρο Option (Alt) ξεκινά μετακίνηση του "
              "χάρτη. Στους χρωματισμούς Γκρι και Σχεδόν λευκό, ένα διπλό κλικ φωτίζει ένα κράτος "
              "με το δικό του χρώμα."}),
        heading("narration", {"The narration", "Die Erzählung", "Η αφήγηση"}),
        picture("help-win-en.png"),
        para({"The narration window follows the date: after every jump and while time runs it "
              "shows the chapter of the year. The blue words are links: a year sets the map to "
              "that year, {map} shows where an event took place, {members} colours the members of "
              "the EU. The line at the bottom of the window tells where the link under the "
              "pointer leads. The three small buttons beside the zoom control open the narration, "
              "this help and the options.",
              "Das Erzählfenster folgt dem Datum: Nach jedem Sprung und während die Zeit läuft, "
              "zeigt es das Kapitel des Jahres. Die blauen Wörter sind Verweise: Ein Jahr stellt "
              "die Karte auf dieses Jahr, {map} zeigt, wo ein Ereignis stattfand, {members} färbt "
              "die Mitglieder der EU. Die Zeile unten im Fenster sagt, wohin der Verweis unter dem "
              "Zeiger führt. Die drei kleinen Knöpfe neben dem Zoomregler öffnen die Erzählung, "
              "diese Hilfe und die Optionen.",
              "Το παράθυρο αφήγησης ακολουθεί την ημερομηνία: μετά από κάθε μετάβαση και όσο "
              "τρέχει ο χρόνος δείχνει το κεφάλαιο του έτους. Οι μπλε λέξεις είναι σύνδεσμοι: ένα "
              "έτος ρυθμίζει τον χάρτη σε εκείνο το έτος, το {map} δείχνει πού έγινε ένα γεγονός, "
              "το {members} χρωματίζει τα μέλη της ΕΕ. Η γραμμή στο κάτω μέρος του παραθύρου λέει "
              "πού οδηγεί ο σύνδεσμος κάτω από τον δείκτη. Τα τρία μικρά κουμπιά δίπλα στον "
              "ρυθμιστή ζουμ ανοίγουν την αφήγηση, αυτή τη βοήθεια και τις επιλογές."}),
        heading("options", {"Options, queries and export", "Optionen, Suche und Export",
                            "Επιλογές, αναζήτηση και εξαγωγή"}),
        picture("opt-en.png"),
        picture("qlist-en.png"),
        para({"The options dialog looks up people, places and cities, or events, sorted by name "
              "or by date; the small arrow reverses the order. A chosen item shows its "
              "description and its dates. <b>{10}</b> fits the map to it, and <b>{11}</b> also "
              "sets the map to its time.",
              "Der Optionendialog sucht Personen, Orte und Städte oder Ereignisse, nach Name oder "
              "Datum sortiert; der kleine Pfeil kehrt die Reihenfolge um. Ein gewählter Eintrag "
              "zeigt seine Beschreibung und seine Daten. <b>{10}</b> passt die Karte an ihn an, "
              "und <b>{11}</b> stellt die Karte außerdem auf seine Zeit.",
              "Ο διάλογος επιλογών αναζητά πρόσωπα, τόπους και πόλεις ή γεγονότα, ταξινομημένα "
              "κατά όνομα ή κατά χρονολογία· το μικρό βέλος αντιστρέφει τη σειρά. Ένα επιλεγμένο "
              "στοιχείο δείχνει την περιγραφή και τις χρονολογίες του. Το κουμπί <b>{10}</b> "
              "προσαρμόζει τον χάρτη σε αυτό και το κουμπί <b>{11}</b> ρυθμίζει επιπλέον τον "
              "χάρτη στην εποχή του."}),
        picture("vr-en.png"),
        para({"The overview map shows the part of the world on the screen as a yellow frame. A "
              "click brings that point to the middle, and a box dragged on it fits the map to the "
              "box. The region menu below it goes to a region by its name.",
              "Die Übersichtskarte zeigt den Ausschnitt auf dem Bildschirm als gelben Rahmen. Ein "
              "Klick holt diesen Punkt in die Mitte, und ein darauf aufgezogenes Rechteck passt "
              "die Karte daran an. Das Regionenmenü darunter geht zu einer Region nach ihrem "
              "Namen.",
              "Ο χάρτης επισκόπησης δείχνει το τμήμα του κόσμου που φαίνεται στην οθόνη με ένα "
              "κίτρινο πλαίσιο. Ένα κλικ φέρνει εκείνο το σημείο στη μέση και ένα ορθογώνιο που "
              "σύρετε πάνω του προσαρμόζει τον χάρτη σε αυτό. Το μενού περιοχών από κάτω "
              "μεταβαίνει σε μια περιοχή με το όνομά της."}),
        picture("cs-en.png"),
        para({"The colour schemes are “{42}”, “{43}”, “{44}” and “{45}”; the last shows the "
              "members of the EU in their own colours and every other state near white.",
              "Die Farbschemata sind „{42}“, „{43}“, „{44}“ und „{45}“; das letzte zeigt die "
              "Mitglieder der EU in ihren eigenen Farben und jeden anderen Staat fast weiß.",
              "Οι χρωματισμοί είναι «{42}», «{43}», «{44}» και «{45}»· ο τελευταίος δείχνει τα "
              "μέλη της ΕΕ με τα δικά τους χρώματα και κάθε άλλο κράτος σχεδόν λευκό."}),
        picture("psc-en.png"),
        para({"Print, save or copy the map: as displayed, finer or finest, each time with a "
              "caption band that names the year. The check boxes switch country names, cities, "
              "city names and headlines on or off, and “{25}” fills the screen with the map; a "
              "click on the edge of the screen ends it.",
              "Drucken, speichern oder kopieren Sie die Karte: wie angezeigt, feiner oder am "
              "feinsten, jeweils mit einer Bildunterschrift, die das Jahr nennt. Die Kästchen "
              "schalten Ländernamen, Städte, Städtenamen und Schlagzeilen ein oder aus, und "
              "„{25}“ füllt den Bildschirm mit der Karte; ein Klick auf den Bildschirmrand beendet "
              "das.",
              "Εκτυπώστε, αποθηκεύστε ή αντιγράψτε τον χάρτη: όπως φαίνεται, πιο λεπτομερή ή με "
              "μέγιστη ανάλυση, πάντα με μια λεζάντα που αναφέρει το έτος. Τα κουτάκια "
              "ενεργοποιούν ή απενεργοποιούν τα ονόματα χωρών, τις πόλεις, τα ονόματα πόλεων και "
              "τις επικεφαλίδες, και το «{25}» γεμίζει την οθόνη με τον χάρτη· ένα κλικ στην άκρη "
              "της οθόνης το τερματίζει."}),
        heading("keys", {"Keys and menus", "Tasten und Menüs", "Πλήκτρα και μενού"}),
        para({"The keys + and - step a tenth of a year forward or back; Space or Return stops "
              "the time; the arrow keys move the map. The keys E, D and L choose English, German "
              "or Greek: Varnholt then saves its settings and quits, and the new language applies "
              "at the next start.",
              "Die Tasten + und - gehen ein Zehntel Jahr vor oder zurück; Leertaste oder Return "
              "halten die Zeit an; die Pfeiltasten verschieben die Karte. Die Tasten E, D und L "
              "wählen Englisch, Deutsch oder Griechisch: Varnholt speichert dann seine "
              "Einstellungen und wird beendet, und die neue Sprache gilt ab dem nächsten Start.",
              "Τα πλήκτρα + και - προχωρούν ένα δέκατο του έτους μπροστά ή πίσω· το Space ή το "
              "Return σταματά τον χρόνο· τα βελάκια μετακινούν τον χάρτη. Τα πλήκτρα E, D και L "
              "επιλέγουν αγγλικά, γερμανικά ή ελληνικά: το Varnholt αποθηκεύει τότε τις ρυθμίσεις "
              "του και κλείνει, και η νέα γλώσσα ισχύει από την επόμενη εκκίνηση."}),
        para({"Menus: “{47}” holds “{51}” and “{52}” (Ctrl+S and Ctrl+P at the finer "
              "resolution) and “{53}”; “{48}” holds “{55}” (Ctrl+C); “{49}” holds “{56}”, “{57}”, "
              "“{58}” (Ctrl+1), “{59}” (Ctrl+2) and “{60}” (Ctrl+3); “{50}” holds this page and "
              "the title picture.",
              "Menüs: „{47}“ enthält „{51}“ und „{52}“ (Ctrl+S und Ctrl+P in der feineren "
              "Auflösung) sowie „{53}“; „{48}“ enthält „{55}“ (Ctrl+C); „{49}“ enthält „{56}“, "
              "„{57}“, „{58}“ (Ctrl+1), „{59}“ (Ctrl+2) und „{60}“ (Ctrl+3); „{50}“ enthält diese "
              "Seite und das Titelbild.",
              "Μενού: «{47}» με «{51}» και «{52}» (Ctrl+S και Ctrl+P στην πιο λεπτομερή ανάλυση) "
              "και «{53}»· «{48}» με «{55}» (Ctrl+C)· «{49}» με «{56}», «{57}», «{58}» (Ctrl+1), "
              "«{59}» (Ctrl+2) και «{60}» (Ctrl+3)· «{50}» με αυτή τη σελίδα και την εικόνα "
              "τίτλου."}),
        heading("about", {"About this atlas", "Über diesen Atlas", "Σχετικά με αυτόν τον άτλαντα"}),
        picture("portrait.png"),
        para({"The world of this atlas, with its states, places, people and stories, is "
              "invented: it was generated for Varnholt and follows no real country. “{50} ▸ {63}” "
              "shows the title picture again.",
              "Die Welt dieses Atlas mit ihren Staaten, Orten, Personen und Geschichten ist "
              "erfunden: Sie wurde für Varnholt erzeugt und folgt keinem wirklichen Land. "
              "„{50} ▸ {63}“ zeigt das Titelbild noch einmal.",
              "Ο κόσμος αυτού του άτλαντα, με τα κράτη, τους τόπους, τα πρόσωπα και τις ιστορίες "
              "του, είναι επινοημένος: δημιουργήθηκε για το Varnholt και δεν ακολουθεί καμία "
              "πραγματική χώρα. Το «{50} ▸ {63}» δείχνει ξανά την εικόνα τίτλου."}),
    };
    // The reference stays valid for the rest of the program.
    return blocks;
}

// The text with "{n}" replaced by string-table entry n and "{map}", "{members}" by the words of
// the chapter pages' event links.
std::string expand(std::string_view lang, int li, std::string_view text) {
    // Copies the text up to each "{", then the replacement for the key inside the braces, and
    // continues after the "}". For "<b>{10}</b>" the result is "<b>", then entry 10, then "</b>".
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        // With no placeholder left, the rest is appended after the loop.
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        // A "{" without a closing "}" ends the scan, and the remainder, brace included, is copied
        // as it stands.
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::string_view key = text.substr(open + 1, close - open - 1);
        // "map" and "members" become the link words used by the chapter pages. Any other key is
        // read as an entry number, and std::stoi throws std::invalid_argument on a key with no
        // leading number, such as "{}".
        if (key == "map")
            out += kMapLinkWord.in(li);
        else if (key == "members")
            out += kMembersLinkWord.in(li);
        else
            out += uiString(lang, std::stoi(std::string(key)));
        // Scanning resumes after the closing brace, so a "}" that belongs to no placeholder is
        // copied unchanged.
        i = close + 1;
    }
    // Appends whatever follows the last placeholder, or the whole text when there is none.
    out.append(text.substr(i));
    return out;
}

} // namespace

std::string helpPage(std::string_view lang) {
    // li selects from the Tri texts and the link words, while lang itself goes to uiString for
    // string-table entries.
    const int li = languageIndex(lang);
    // Built once and reused before every heading but the first, and again at the end of the page.
    const std::string top = pageLink("help.htm#home", kTop.in(li));
    // The "home" anchor comes first, so a jump to it shows the top picture 0.png.
    std::string s = "<html>\n<body><a name=\"home\"><img src=\"0.png\">\n";
    // The title gets a doubled <big>; section headings get a single one.
    s += "<big><big><b>" + std::string(kTitle.in(li)) + "</b></big></big>\n<p>";
    s += kHelpIntro.in(li);
    // A paragraph break ends the introduction before the bold contents heading.
    s += "\n<p><b>" + std::string(kContents.in(li)) + "</b>\n";
    // One contents link per heading, pointing to its anchor.
    for (const Block &b : sections())
        if (b.kind == Block::Heading)
            s += "<br>" + pageLink(std::string("help.htm#") + b.anchor, b.text.in(li)) + "\n";
    // Opens chapter page t150.htm at anchor 10000. Chapter anchors are the year times 10, so 10000
    // is the year 1000, the first year the help names.
    s += "<br>" + pageLink("t150.htm#10000", kStory.in(li)) + "\n";
    // The break before a block depends on what stands above it: a picture already moves the
    // pen below itself, a heading is followed directly by its picture or its first line.
    Block::Kind above = Block::Paragraph;
    // above only matters for pictures and paragraphs, and the first block is a heading.
    // firstHeading keeps the back-to-top link off the first section, which follows the contents
    // directly.
    bool firstHeading = true;
    // Second pass over the same blocks, this time writing the body.
    for (const Block &b : sections()) {
        switch (b.kind) {
        case Block::Heading:
            // Each later section opens with a link back to the top, placed after the previous
            // section's last line.
            if (!firstHeading) s += "<br>" + top + "\n";
            firstHeading = false;
            // The anchor stands before <hr>, so a jump to it brings the rule and the heading to
            // the top of the window. Heading text goes through expand like paragraph text.
            s += "<a name=\"" + std::string(b.anchor) + "\"><hr><big><b>" +
                 expand(lang, li, b.text.in(li)) + "</b></big>\n";
            break;
        case Block::Picture:
            // A picture gets a line break only after a paragraph. After a heading or another
            // picture it follows with no break, so the two pictures of the options section are
            // joined.
            if (above == Block::Paragraph) s += "<br>";
            s += "<img src=\"" + std::string(b.picture) + "\">\n";
            break;
        case Block::Paragraph:
            // Examples: the keys section, a heading followed by two paragraphs, gets <br> before
            // the first paragraph and <p> before the second. A paragraph after a picture gets no
            // break.
            if (above == Block::Paragraph)
                s += "<p>";
            else if (above == Block::Heading)
                s += "<br>";
            // Every block's HTML ends with a newline, so each block stands on its own line of the
            // page source.
            s += expand(lang, li, b.text.in(li)) + "\n";
            break;
        }
        // Kept for choosing the break before the next block.
        above = b.kind;
    }
    // The last section ends with the same link to the top, but after a paragraph break instead of
    // a line break.
    s += "<p>" + top + "\n</body>\n</html>\n";
    // The page is built with LF newlines and passed through withCrlf as a whole at the end.
    return withCrlf(s);
}

} // namespace atlasgen
