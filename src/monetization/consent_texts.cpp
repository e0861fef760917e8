/*
 * Holds the consent card's words per language and writes them on the scene's labels.
 * applyConsentTexts takes the entry of the wanted language and the English one, and hands each
 * pair of texts to put, which finds the label by path, sets the text and shrinks the font when the
 * longest line outgrows the English one. Width is counted in characters, not measured in pixels,
 * so English is the yardstick: changing an English line also changes when and how far the other
 * languages shrink.
 */
#include "monetization/consent_texts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/world.h"
#include "platform/render/text_label.h"

namespace rc {

namespace {

using L = SystemLanguage;

// Built on the first call and kept until the program ends, so references into it stay valid.
// Entries are positional, in the order of ConsentTexts: title, body, refuse, accept. Swapping the
// last two would put the refusing words on the accepting button. The English entry must stay,
// since consentTexts falls back on it with `at`, which throws on a missing key. Each language in
// ConsentCheck's European list has an entry; one added there alone would be asked in English.
const std::map<SystemLanguage, ConsentTexts>& table() {
    static const std::map<SystemLanguage, ConsentTexts> t = {
        {L::English,
         {"Personalised adverts?",
          "We show adverts to keep the game free.\nMay they be chosen to match your interests?\nYou can "
          "change your "
          "answer at any time\nwith the privacy button of the title screen.",
          "No, thanks", "Yes, fine"}},
        {L::French,
         {"Publicités personnalisées ?",
          "Des publicités gardent le jeu gratuit.\nPeuvent-elles suivre vos centres d'intérêt ?\nVous pouvez "
          "changer "
          "d'avis à tout moment\navec le bouton confidentialité de l'accueil.",
          "Non merci", "D'accord"}},
        {L::German,
         {"Personalisierte Werbung?",
          "Werbung hält das Spiel kostenlos.\nDarf sie zu deinen Interessen passen?\nDu kannst deine Antwort "
          "jederzeit ändern,\nmit dem Datenschutz-Knopf im Titelbild.",
          "Nein, danke", "Ja, gern"}},
        {L::Italian,
         {"Pubblicità personalizzata?",
          "La pubblicità tiene il gioco gratuito.\nPossiamo sceglierla in base ai tuoi interessi?\nPuoi "
          "cambiare "
          "risposta in ogni momento\ncon il pulsante privacy della schermata iniziale.",
          "No, grazie", "Sì, va bene"}},
        {L::Spanish,
         {"¿Anuncios personalizados?",
          "Los anuncios mantienen el juego gratis.\n¿Podemos elegirlos según tus intereses?\nPuedes cambiar "
          "tu "
          "respuesta cuando quieras\ncon el botón de privacidad del inicio.",
          "No, gracias", "Sí, vale"}},
        {L::Portuguese,
         {"Anúncios personalizados?",
          "Os anúncios mantêm o jogo gratuito.\nPodem ser escolhidos pelos seus interesses?\nPode mudar a "
          "resposta "
          "a qualquer momento\ncom o botão de privacidade do ecrã inicial.",
          "Agora não", "Sim, pode"}},
        {L::Dutch,
         {"Persoonlijke advertenties?",
          "Advertenties houden het spel gratis.\nMogen ze bij je interesses passen?\nJe kunt je antwoord "
          "altijd "
          "wijzigen\nmet de privacyknop op het titelscherm.",
          "Liever niet", "Ja, prima"}},
        {L::Danish,
         {"Personlige annoncer?",
          "Annoncer holder spillet gratis.\nMå de vælges efter dine interesser?\nDu kan altid ændre dit "
          "svar\nmed "
          "privatlivsknappen på titelskærmen.",
          "Nej tak", "Ja, fint"}},
        {L::Swedish,
         {"Personliga annonser?",
          "Annonser håller spelet gratis.\nFår de väljas efter dina intressen?\nDu kan ändra ditt svar när "
          "som "
          "helst\nmed integritetsknappen på startskärmen.",
          "Nej tack", "Ja, gärna"}},
        {L::Finnish,
         {"Omat mainokset?",
          "Mainokset pitävät pelin ilmaisena.\nSaako ne valita kiinnostuksesi mukaan?\nVoit muuttaa "
          "vastaustasi "
          "milloin vain\naloitusnäytön tietosuojapainikkeella.",
          "Ei kiitos", "Kyllä"}},
        {L::Greek,
         {"Εξατομικευμένες διαφημίσεις;",
          "Οι διαφημίσεις κρατούν το παιχνίδι δωρεάν.\nΝα ταιριάζουν με τα ενδιαφέροντά σας;\nΜπορείτε να "
          "αλλάξετε "
          "απάντηση όποτε θέλετε\nμε το κουμπί απορρήτου της αρχικής οθόνης.",
          "Όχι", "Ναι"}},
        {L::Bulgarian,
         {"Персонализирани реклами?",
          "Рекламите пазят играта безплатна.\nДа бъдат ли според интересите ви?\nМожете да промените "
          "отговора си "
          "\nпо всяко време с бутона за поверителност.",
          "Не, мерси", "Да, добре"}},
        {L::Catalan,
         {"Anuncis personalitzats?",
          "Els anuncis mantenen el joc gratuït.\nEls podem triar segons els teus interessos?\nPots canviar "
          "la "
          "resposta quan vulguis\namb el botó de privadesa de l'inici.",
          "No, gràcies", "Sí, d'acord"}},
        {L::Estonian,
         {"Isikupärased reklaamid?",
          "Reklaamid hoiavad mängu tasuta.\nKas võime need valida sinu huvide järgi?\nSaad oma vastust igal "
          "ajal "
          "muuta\navakuva privaatsusnupuga.",
          "Ei, aitäh", "Jah, sobib"}},
        {L::Hungarian,
         {"Személyre szabott hirdetések?",
          "A hirdetések ingyenesen tartják a játékot.\nVálaszthatjuk őket az érdeklődésed szerint?\nA "
          "választ "
          "bármikor megváltoztathatod\na kezdőképernyő adatvédelmi gombjával.",
          "Nem kérem", "Rendben"}},
        {L::Latvian,
         {"Personalizētas reklāmas?",
          "Reklāmas ļauj spēlei palikt bezmaksas.\nVai tās drīkst atlasīt pēc jūsu interesēm?\nAtbildi var "
          "mainīt "
          "jebkurā laikā\nar sākuma ekrāna privātuma pogu.",
          "Nē, paldies", "Jā, labi"}},
        {L::Lithuanian,
         {"Suasmenintos reklamos?",
          "Reklamos leidžia žaidimui likti nemokamam.\nAr galime jas parinkti pagal jūsų pomėgius?\nAtsakymą "
          "galite "
          "pakeisti bet kada\npradžios ekrano privatumo mygtuku.",
          "Ne, ačiū", "Taip, gerai"}},
        {L::Polish,
         {"Spersonalizowane reklamy?",
          "Reklamy pozwalają, by gra była darmowa.\nCzy mogą pasować do Twoich zainteresowań?\nOdpowiedź "
          "możesz "
          "zmienić w każdej chwili\nprzyciskiem prywatności na ekranie tytułowym.",
          "Nie, dzięki", "Tak, zgoda"}},
        {L::Romanian,
         {"Reclame personalizate?",
          "Reclamele țin jocul gratuit.\nLe putem alege după interesele tale?\nÎți poți schimba răspunsul "
          "oricând\ncu butonul de confidențialitate din ecranul de start.",
          "Nu, mersi", "Da, bine"}},
        {L::Slovak,
         {"Prispôsobené reklamy?",
          "Reklamy udržiavajú hru zadarmo.\nMôžu byť vyberané podľa vašich záujmov?\nOdpoveď môžete "
          "kedykoľvek "
          "zmeniť\ntlačidlom súkromia na úvodnej obrazovke.",
          "Nie, vďaka", "Áno, dobre"}},
        {L::Slovenian,
         {"Prilagojeni oglasi?",
          "Oglasi ohranjajo igro brezplačno.\nJih lahko izberemo po vaših zanimanjih?\nOdgovor lahko kadar "
          "koli "
          "spremenite\nz gumbom za zasebnost na začetnem zaslonu.",
          "Ne, hvala", "Da, v redu"}},
        {L::Czech,
         {"Personalizované reklamy?",
          "Reklamy udržují hru zdarma.\nMohou být vybírány podle vašich zájmů?\nOdpověď můžete kdykoli "
          "změnit\ntlačítkem soukromí na úvodní obrazovce.",
          "Ne, děkuji", "Ano, dobře"}},
        {L::SerboCroatian,
         {"Personalizovani oglasi?",
          "Oglasi čuvaju igru besplatnom.\nSmemo li da ih biramo po vašim interesovanjima?\nOdgovor možete "
          "promeniti "
          "bilo kada\ndugmetom za privatnost na početnom ekranu.",
          "Ne, hvala", "Da, može"}},
    };
    return t;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Sí" is the
// bytes 53 C3 AD: the first two count, but AD & C0 gives 80 and is skipped, so the result is 2.
// Counting bytes would make accented, Greek and Cyrillic lines seem longer than they are and
// shrink them needlessly.
size_t codepoints(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Length in characters of the longest line; an empty text gives 0.
size_t longestLine(const std::string& text) {
    size_t longest = 0, start = 0;
    // `end` is set by the condition and used by the step. For "ab\ncde" the first find gives 2,
    // the piece counts 2 and start becomes 3; the next find fails and ends the loop.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, codepoints(std::string_view(text).substr(start, end - start)));
    // The last line has no newline after it, so the loop has not counted it; in the example "cde"
    // raises the result to 3. A text of a single line is measured entirely here.
    return std::max(longest, codepoints(std::string_view(text).substr(start)));
}

// The English words fill the card; a longer line gets a smaller font, so it fills the same width.
void put(World& world, const char* path, const std::string& text, const std::string& english) {
    // A missing object or one without a label is passed over, so the rest of the card is still
    // written.
    GameObject* o = world.findPath(path);
    TextLabel* label = o ? o->get<TextLabel>() : nullptr;
    // The shrinking below starts from the label's current size, so repeating it for the same text
    // would add up: a font of 30 cut to two thirds would be 20, then 13.
    if (!label || label->text == text) return;  // already written: its size is already fitted
    // Three characters of slack over the English line: the title "Personalised adverts?" has 21,
    // so up to 24 keep the full font size.
    size_t room = longestLine(english) + 3, need = longestLine(text);
    label->text = text;
    // The Hungarian title has 29 characters against a room of 24, so a font of 40 becomes 40 * 24
    // / 29 = 33.1, rounded down to 33. Texts that fit skip this, so a font is not enlarged.
    if (need > room)
        label->fontSize = static_cast<int>(std::floor(static_cast<float>(label->fontSize) * room / need));
}

}  // namespace

const ConsentTexts& consentTexts(SystemLanguage language) {
    auto it = table().find(language);
    // Returns a reference into the static table, not a copy, so callers may keep it.
    return it != table().end() ? it->second : table().at(L::English);
}

void applyConsentTexts(World& world, SystemLanguage language) {
    const ConsentTexts& t = consentTexts(language);
    // For English and for languages without an entry, both references name the same texts, so each
    // line fits and no font changes.
    const ConsentTexts& en = consentTexts(L::English);
    // Each text goes with the English of the same field, because each label has its own room. The
    // paths must match the scene's object names; after a rename the label would keep the words it
    // had.
    put(world, "Gdp/Gdp Title", t.title, en.title);
    put(world, "Gdp/Gdp Text", t.body, en.body);
    put(world, "Gdp/RefuseGDPR/Label", t.refuse, en.refuse);
    put(world, "Gdp/AcceptGDPR/Label", t.accept, en.accept);
}

}  // namespace rc
