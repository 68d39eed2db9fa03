#include "languages.h"

#include <iterator>
#include <utility>

#include "codepage.h"

// Texts in code page 437 (in French: \x82 é, \x85 à, \x8A è, \x88 ê,
// \x93 ô, \x90 É). A string literal ends after such a byte when the next
// letter is a hexadecimal digit: "Dur\x82" "e".
const LanguageTexts kLanguages[] = {
    {"EN", "Water loss (g)", "Time (min)", "non-acclimatised worker", "acclimatised worker",
     "tre passes 39.2 \xF8" "C, beyond the model's range, at minute {}",
     "Globe: the diameter must be positive", "Globe: no mean radiant temperature for these readings",
     "Engine: {}", "Engine: ended with status {}", "Engine output: {}",
     "Grapher: {}", "Grapher: ended with status {}",
     "Negative duration in sequence {}: nothing was run", "Name refused (a name in this folder, no path): {}",
     "More than 20 sequences: {}", "Not a situation file: {}",
     "{}, line {}: the number of sequences is a whole number from 1 to 20, not {}",
     "{}, line {}: the unit flag is 0 (SI) or 1 (imperial), not {}",
     "Control characters and byte-order marks dropped from the title", "Save failed, the earlier file is kept: {}",
     "Save failed: {}",
     "No situation files here. Examples: {}",
     "No display: {} needs a graphical session (DISPLAY is not set)", "No display: cannot open {}",
     "Another ZEL is working in this folder",
     "Press a key to end.", "Simulating {} minutes ...", "Esc cancels the run", "Run cancelled",
     "Engine did not finish within 60 s", "Printing cancelled", "Printer did not finish within 60 s",
     "Unsaved changes written to RECOVER.SUR", "Unsaved changes lost, RECOVER.SUR not written: {}",
     "Engine not found: zelcalc beside zel", "Grapher not found: grafzel beside zel",
     "Report not written: {}", "Printer: {}",
     "Sequence {}: ", "{} {} raised to {}", "{} {} limited to {}", "{} {} set to {}", "{} {} rounded to {}",
     "({} to {})", "; {} more changed",
     {"sequence", "duration", "ta", "tg", "RH", "Va", "M", "W", "posture", "Icl", "tr", "tw", "Pa"},
     "Assessment report and minute series written: {}",
     "Y", "Situation not saved. Quit anyway? (Y/N)", "Situation not saved. Load another anyway? (Y/N)",
     "{} exists. Replace it? (Y/N)",
     "Unknown option: {}", "{} needs a value", "--units takes si or imperial, not {}",
     "--language takes a language code such as EN or FR, not {}", "No situation file given",
     "The report stopped unexpectedly ({})",
     "Press a key to go back.",
     "Report appended to {}", "Report sent to the printer",
     "WORK-REST PLAN: the longest safe work period per cycle",
     "Work sequence (1 to {}; Enter leaves)", "Rest sequence (1 to {})",
     "Shift, min (Enter: 480; at most 1000)", "Cycle, min (Enter: 60)",
     "Protect 1 the non-acclimatised worker, 2 both workers (Enter: 1)",
     "Searching the plan with the engine ...",
     "A {}-minute shift in {}-minute cycles needs {} sequences, and 20 fit a situation: take cycles of {} "
     "minutes or more.",
     "Work {} min, rest {} min per {}-minute cycle keeps {} below {} and below {} g over {} min.",
     "No work is safe: even 1 min of work per {}-minute cycle takes {} to a limit over {} min.",
     "The whole shift is safe without rest: working all {} min keeps {} below {} and below {} g.",
     "the non-acclimatised worker", "both workers", "Non-acclimatised", "Acclimatised",
     "{}: highest rectal temperature {}, water loss at the end {} g",
     "{}: allowable continuous exposure {} min",
     "Take this plan as the situation? (Y/N)", "Situation not saved. Take this plan in its place? (Y/N)",
     "Plan: work {}, rest {} min per {} min", "Plan: work {} min without rest",
     "--plan takes a work and a rest sequence such as 1,2, not {}",
     "--shift takes whole minutes from 1 to 1000, not {}", "--cycle takes whole minutes from 1 to the shift, not {}",
     "--protect takes unacclimatised or both, not {}", "{} goes with --plan",
     "No sequence {} with a duration in this situation",
     "Type a whole number from {} to {}."},
    {"FR", "Perte hydrique (g)", "Temps (min)", "sujet non acclimat\x82", "sujet acclimat\x82",
     "tre d\x82passe 39,2 \xF8" "C, hors du domaine du mod\x8Ale, \x85 la minute {}",
     "Globe : le diam\x8Atre doit \x88tre positif",
     "Globe : pas de temp\x82rature moyenne de rayonnement pour ces mesures",
     "Moteur : {}", "Moteur : termin\x82 avec le code {}", "Sorties du moteur : {}",
     "Grapheur : {}", "Grapheur : termin\x82 avec le code {}",
     "Dur\x82" "e n\x82gative \x85 la s\x82quence {} : rien n'a \x82t\x82 simul\x82",
     "Nom refus\x82 (un nom de ce dossier, sans chemin) : {}",
     "Plus de 20 s\x82quences : {}", "Pas un fichier de situation : {}",
     "{}, ligne {} : le nombre de s\x82quences est un nombre entier de 1 \x85 20, pas {}",
     "{}, ligne {} : l'indicateur d'unit\x82s est 0 (SI) ou 1 (imp\x82rial), pas {}",
     "Caract\x8Ares de contr\x93le et marques d'ordre d'octets retir\x82s du titre",
     "Non \x82" "crit, l'ancien fichier est gard\x82 : {}", "Non \x82" "crit : {}",
     "Aucun fichier de situation ici. Exemples : {}",
     "Pas d'\x82" "cran : {} demande une session graphique (DISPLAY n'est pas d\x82" "fini)",
     "Pas d'\x82" "cran : impossible d'ouvrir {}",
     "Un autre ZEL travaille dans ce dossier", "Appuyer sur une touche pour terminer.",
     "Simulation de {} minutes ...", "\x90" "chap annule la simulation", "Simulation annul\x82" "e",
     "Le moteur n'a pas termin\x82 en 60 s", "Impression annul\x82" "e", "L'imprimante n'a pas termin\x82 en 60 s",
     "Modifications non enregistr\x82" "es \x82" "crites dans RECOVER.SUR",
     "Modifications non enregistr\x82" "es perdues, RECOVER.SUR non \x82" "crit : {}",
     "Moteur introuvable : zelcalc \x85 c\x93t\x82 de zel", "Grapheur introuvable : grafzel \x85 c\x93t\x82 de zel",
     "Rapport non \x82" "crit : {}", "Imprimante : {}",
     "S\x82quence {} : ", "{} passe de {} \x85 {}", "{} passe de {} \x85 {}", "{} passe de {} \x85 {}",
     "{} passe de {} \x85 {}", "({} \x85 {})", " ; {} autres chang\x82" "es",
     {"s\x82quence", "dur\x82" "e", "ta", "tg", "HR", "Va", "M", "W", "posture", "Icl", "tr", "tw", "Pa"},
     "Rapport d'\x82" "valuation et minutes \x82" "crits : {}",
     "O", "Situation non enregistr\x82" "e. Quitter quand m\x88" "me ? (O/N)",
     "Situation non enregistr\x82" "e. En lire une autre quand m\x88" "me ? (O/N)",
     "{} existe d\x82" "j\x85. Le remplacer ? (O/N)",
     "Option inconnue : {}", "{} demande une valeur", "--units prend si ou imperial, pas {}",
     "--language prend un code de langue comme EN ou FR, pas {}", "Aucun fichier de situation indiqu\x82",
     "Le rapport s'est arr\x88t\x82 de fa\x87on inattendue ({})",
     "Appuyer sur une touche pour revenir.",
     "Rapport ajout\x82 \x85 {}", "Rapport envoy\x82 \x85 l'imprimante",
     "PLAN TRAVAIL-REPOS : la plus longue p\x82riode de travail s\x96re par cycle",
     "S\x82quence de travail (1 \x85 {} ; Entr\x82" "e quitte)", "S\x82quence de repos (1 \x85 {})",
     "Poste, min (Entr\x82" "e : 480 ; au plus 1000)", "Cycle, min (Entr\x82" "e : 60)",
     "Prot\x82ger 1 le travailleur non acclimat\x82, 2 les deux (Entr\x82" "e : 1)",
     "Recherche du plan avec le moteur ...",
     "Un poste de {} min en cycles de {} min demande {} s\x82quences, et 20 tiennent dans une situation : "
     "prendre des cycles de {} min ou plus.",
     "Travailler {} min et se reposer {} min par cycle de {} min garde {} sous {} et sous {} g sur {} min.",
     "Aucun travail n'est s\x96r : 1 min de travail par cycle de {} min suffit \x85 mener {} \x85 une limite "
     "sur {} min.",
     "Tout le poste est s\x96r sans repos : travailler les {} min garde {} sous {} et sous {} g.",
     "le travailleur non acclimat\x82", "les deux travailleurs", "Non acclimat\x82", "Acclimat\x82",
     "{} : temp\x82rature rectale la plus haute {}, perte hydrique \x85 la fin {} g",
     "{} : exposition continue admissible {} min",
     "Prendre ce plan comme situation ? (O/N)",
     "Situation non enregistr\x82" "e. Prendre ce plan \x85 sa place ? (O/N)",
     "Plan : travail {}, repos {} min sur {} min",
     "Plan : travail {} min sans repos",
     "--plan prend une s\x82quence de travail et une de repos comme 1,2, pas {}",
     "--shift prend des minutes enti\x8Ares de 1 \x85 1000, pas {}",
     "--cycle prend des minutes enti\x8Ares de 1 \x85 la dur\x82" "e du poste, pas {}",
     "--protect prend unacclimatised ou both, pas {}", "{} va avec --plan",
     "Pas de s\x82quence {} avec une dur\x82" "e dans cette situation",
     "Taper un nombre entier de {} \x85 {}."},
};

const size_t kLanguageCount = std::size(kLanguages);

static std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

const LanguageTexts& languageTexts(const std::string& code) {
    const std::string upper = upperCase(code);
    for (const LanguageTexts& language : kLanguages)
        if (upper == language.code) return language;
    return kLanguages[0];
}

namespace {

// The text with each "{}" in turn replaced by the details.
std::string filledIn(std::string text, const std::vector<std::string>& details) {
    size_t at = 0;
    for (const std::string& detail : details) {
        at = text.find("{}", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, detail);
        at += detail.size();
    }
    return text;
}

}  // namespace

std::string withDetails(std::string text, std::initializer_list<std::string> details) {
    return filledIn(std::move(text), std::vector<std::string>(details));
}

std::string messageText(const LanguageTexts& language, Message message, const std::string& detail) {
    return messageText(language, message, {detail});
}

std::string messageText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details) {
    return withDetails(language.*message, details);
}

std::string terminalText(const LanguageTexts& language, Message message, const std::string& detail) {
    return terminalText(language, message, {detail});
}

std::string terminalText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details) {
    return withDetails(utf8OfCp437(language.*message), details);
}

bool isYes(const LanguageTexts& language, const std::string& answer) {
    const std::string upper = upperCase(answer);
    return upper == "Y" || upper == language.yesLetter;
}

ProgramError::ProgramError(Message message, const std::string& detail)
    : ProgramError(message, std::vector<std::string>{detail}) {}

ProgramError::ProgramError(Message message, std::vector<std::string> details)
    : std::runtime_error(filledIn(kLanguages[0].*message, details)), message_(message), details_(std::move(details)) {}

std::string ProgramError::in(const LanguageTexts& language) const { return filledIn(language.*message_, details_); }

std::string ProgramError::terminalIn(const LanguageTexts& language) const {
    return filledIn(utf8OfCp437(language.*message_), details_);
}
