// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/problems.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "learn/wording/sections.h"
#include "util/translation.h"

namespace learn {

namespace {

// Numbers in these texts go through NumberText, as they do in the other wording files, so a
// statement, its operation and its answer write the same number the same way. This one takes the
// exercise's data; N64 takes answers, which are 64-bit here.
std::string N(std::int32_t n) { return NumberText(n); }
std::string N64(std::int64_t n) { return NumberText(n); }

// Chooses between the two wordings a story may have. It looks only at the size, so a fourth number
// would still get the sentence for three.
bool Three(const std::vector<std::int32_t>& v) { return v.size() >= 3; }

// The first sentence of a statement with its two or three numbers (%1, %2, %3), then the rest.
std::string Told(const std::vector<std::int32_t>& v, const std::string& first, const std::string& rest) {
    // Needs at least two numbers. With two, the third argument is an empty string, which does no
    // harm because the caller has then picked a sentence without %3. Only `first` is filled:
    // `rest` is joined after a space just as it comes, so a placeholder in it would reach the
    // pupil.
    return util::Fill(first, {N(v[0]), N(v[1]), Three(v) ? N(v[2]) : std::string()}) + " " + rest;
}

// The first flag is true for the four stories that ask for a common divisor and false for the four
// that ask for a common multiple. The second is false for the tiles alone, whose text reads just
// v[0] and v[1]. Then come the functions for the statement, the reason, the answer's sentence and
// the unit. Texts are built inside functions, so each translation is looked up when the text is
// asked for and not when the table is built. The position of an entry is its number in StoryTitle.
const Story kStories[] = {
    {true, false, 10,
     [](const std::vector<std::int32_t>& v) {
         // The numbers may come in either order: 300 and 450 give a floor 450 cm long and 300 cm
         // wide, as 450 and 300 do. Without this the statement could call the shorter side the
         // length. The answer, 150, is the same either way.
         const std::int32_t length = std::max(v[0], v[1]),
                            width = std::min(v[0], v[1]);  // the longer side is its length
         //: %1 is the room's length, %2 its width
         return util::Fill(util::Tr("problems",
                                    "El suelo de una habitación mide %1 cm de largo y %2 cm de ancho. Se quiere cubrir "
                                    "con baldosas cuadradas iguales, lo más grandes posible y sin cortar ninguna. "
                                    "¿Cuántos centímetros mide el lado de cada baldosa?"),
                           {N(length), N(width)});
     },
     [] {
         // This clause, like the same one in the other stories, ends without a full stop:
         // WhatItAsks goes on after it with a comma and ProblemSolution closes the sentence.
         return util::Tr("problems",
                         "El lado de la baldosa tiene que caber un número exacto de veces en el largo y en el ancho, y "
                         "ser lo mayor posible: se busca un divisor común, el mayor");
     },
     [](std::int64_t x) { return util::Fill(util::Tr("problems", "Cada baldosa mide %1 cm de lado."), {N64(x)}); },
     [] { return std::string("cm"); }},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1 lists the ropes' lengths, "12, 18 y 30"
         const std::string first = Three(v) ? util::Tr("problems", "Tenemos tres cuerdas de %1 metros.")
                                            : util::Tr("problems", "Tenemos dos cuerdas de %1 metros.");
         // All the lengths go into %1 as one list, so the pattern has no %2 or %3 and Told, which
         // fills them one by one, does not fit here. Three(v) decides only between "dos" and
         // "tres".
         return util::Fill(first, {NumberList(v)}) + " " +
                util::Tr("problems",
                         "Queremos cortarlas en trozos iguales, lo más largos posible, sin que sobre nada. ¿Cuántos "
                         "metros mide cada trozo?");
     },
     [] {
         // With ropes of 12, 18 and 30 metres the answer is 6: they give 2, 3 and 5 pieces with
         // nothing left over, and no longer piece divides all three.
         return util::Tr("problems",
                         "Cada trozo tiene que caber un número exacto de veces en cada cuerda, y ser lo más largo "
                         "posible: se busca un divisor común, el mayor");
     },
     [](std::int64_t x) { return util::Fill(util::Tr("problems", "Cada trozo mide %1 m."), {N64(x)}); },
     [] { return std::string("m"); }},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         // Only the first sentence changes with how many colours there are; the question holds for
         // two or three, so it is written once.
         return Told(v,
                     Three(v) ? util::Tr("problems", "Una papelería tiene %1 lápices rojos, %2 azules y %3 verdes.")
                              : util::Tr("problems", "Una papelería tiene %1 lápices rojos y %2 azules."),
                     util::Tr("problems",
                              "Quiere hacer paquetes iguales, con el mayor número de lápices posible, todos del mismo "
                              "color y sin que sobre ninguno. ¿Cuántos lápices lleva cada paquete?"));
     },
     [] {
         // For 12 red and 18 blue pencils the packets hold 6, which makes 2 red packets and 3 blue
         // ones. A packet has a single colour, which is why each amount must be divisible on its
         // own and not just their sum.
         return util::Tr("problems",
                         "El número de lápices de un paquete tiene que dividir exactamente a cada cantidad, y ser el "
                         "mayor posible: se busca un divisor común, el mayor");
     },
     [](std::int64_t x) {
         // The answer can be 1, when the amounts share no larger divisor: 8 and 9 pencils give
         // packets of one. The sentence then needs the singular.
         return util::Fill(x == 1 ? util::Tr("problems", "Cada paquete lleva %1 lápiz.")
                                  : util::Tr("problems", "Cada paquete lleva %1 lápices."),
                           {N64(x)});
     },
     //: The unit after the answer in the key, "12 lápices"
     [] { return util::Tr("problems", "lápices"); }},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1, %2 and %3 are how many pupils each year has
         return Told(
             v,
             Three(v) ? util::Tr("problems", "En una competición participan %1 alumnos de 1.º, %2 de 2.º y %3 de 3.º.")
                      : util::Tr("problems", "En una competición participan %1 alumnos de 1.º y %2 de 2.º."),
             util::Tr("problems",
                      "Se forman equipos con el mismo número de alumnos, todos del mismo curso, lo más grandes "
                      "posible y sin que nadie se quede fuera. ¿Cuántos alumnos tiene cada equipo?"));
     },
     [] {
         // The teams do not mix years, so the size has to divide each year's pupils separately: 12
         // and 18 pupils make 2 and 3 teams of 6.
         return util::Tr(
             "problems",
             "El número de alumnos de un equipo tiene que dividir exactamente a los de cada curso, y ser el "
             "mayor posible: se busca un divisor común, el mayor");
     },
     [](std::int64_t x) {
         // Years with coprime numbers of pupils, such as 25 and 28, give teams of 1, hence the
         // singular here too.
         return util::Fill(x == 1 ? util::Tr("problems", "Cada equipo tiene %1 alumno.")
                                  : util::Tr("problems", "Cada equipo tiene %1 alumnos."),
                           {N64(x)});
     },
     //: The unit after the answer in the key, "6 alumnos"
     [] { return util::Tr("problems", "alumnos"); }},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1, %2 and %3 are how often each bus leaves, in minutes
         return Told(
             v,
             Three(v)
                 ? util::Tr("problems",
                            "Tres autobuses salen de la misma parada: uno cada %1 minutos, otro cada %2 y "
                            "otro cada %3.")
                 : util::Tr("problems", "Dos autobuses salen de la misma parada: uno cada %1 minutos y otro cada %2."),
             util::Tr("problems", "Si acaban de salir a la vez, ¿dentro de cuántos minutos volverán a salir juntos?"));
     },
     [] {
         // Buses every 12 and every 18 minutes leave together again after 36: the first has then
         // gone 3 times and the second 2. Any common multiple would be a meeting, and "lo antes
         // posible" is what makes it the least.
         return util::Tr(
             "problems",
             "Vuelven a salir juntos cuando ha pasado un número exacto de vueltas de cada autobús, lo antes "
             "posible: se busca un múltiplo común, el menor");
     },
     [](std::int64_t x) {
         // No singular is needed in the stories about multiples as long as the numbers are
         // different and above 0: even 1 and 2 already give 2.
         return util::Fill(util::Tr("problems", "Volverán a salir juntos dentro de %1 minutos."), {N64(x)});
     },
     //: The unit after the answer in the key, "36 minutos"
     [] { return util::Tr("problems", "minutos"); }},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1, %2 and %3 are how often each lighthouse lights up, in seconds
         return Told(v,
                     Three(v) ? util::Tr("problems",
                                         "Tres faros de la costa se encienden: uno cada %1 segundos, otro cada %2 y "
                                         "otro cada %3.")
                              : util::Tr("problems",
                                         "Dos faros de la costa se encienden: uno cada %1 segundos y otro cada %2."),
                     util::Tr("problems",
                              "Ahora se han encendido a la vez. ¿Dentro de cuántos segundos volverán a encenderse "
                              "juntos?"));
     },
     [] {
         // Lighthouses every 12, 15 and 20 seconds coincide after 60, that is, after 5, 4 and 3
         // turns. The count starts from the moment the statement fixes, when they have just lit up
         // at once.
         return util::Tr("problems",
                         "Se vuelven a encender juntos cuando han pasado varias vueltas exactas de cada faro, lo antes "
                         "posible: se busca un múltiplo común, el menor");
     },
     [](std::int64_t x) {
         return util::Fill(util::Tr("problems", "Volverán a encenderse juntos dentro de %1 segundos."), {N64(x)});
     },
     //: The unit after the answer in the key, "60 segundos"
     [] { return util::Tr("problems", "segundos"); }},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1, %2 and %3 are the heights of the boxes of each column
         return Told(v,
                     Three(v) ? util::Tr("problems",
                                         "Se apilan cajas de %1 cm de alto en una columna, cajas de %2 cm en otra y "
                                         "cajas de %3 cm en una tercera.")
                              : util::Tr("problems",
                                         "Se apilan cajas de %1 cm de alto en una columna y cajas de %2 cm en otra."),
                     Three(v) ? util::Tr("problems",
                                         "¿A qué altura, la menor posible, quedan las tres columnas igual de altas? "
                                         "Escríbela en centímetros.")
                              : util::Tr("problems",
                                         "¿A qué altura, la menor posible, quedan las dos columnas igual de altas? "
                                         "Escríbela en centímetros."));
     },
     [] {
         // Boxes of 20 and 30 cm level at 60 cm, with 3 boxes in one column and 2 in the other.
         // The height must be reached with whole boxes, so it is a multiple of each.
         return util::Tr("problems",
                         "La altura tiene que ser un número exacto de cajas en cada columna, y la menor posible: se "
                         "busca un múltiplo común, el menor");
     },
     [](std::int64_t x) {
         // Says "las columnas" without their number, so one sentence serves for two and for three.
         return util::Fill(util::Tr("problems", "Las columnas quedan igual de altas a %1 cm."), {N64(x)});
     },
     [] { return std::string("cm"); }},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         //: %1, %2 and %3 are how often each one goes to the pool, in days
         const std::string pattern = Three(v) ? util::Tr("problems",
                                                         "Ana va a la piscina cada %1 días; Luis, cada %2; y Marta, "
                                                         "cada %3. Hoy han coincidido los tres. ¿Dentro de cuántos "
                                                         "días volverán a coincidir?")
                                              : util::Tr("problems",
                                                         "Ana va a la piscina cada %1 días, y Luis, cada %2. Hoy han "
                                                         "coincidido. ¿Dentro de cuántos días volverán a coincidir?");
         // The question is part of the pattern here, so there is no separate rest to give to Told.
         // The empty third argument works as it does there: the pattern for two people has no %3.
         return util::Fill(pattern, {N(v[0]), N(v[1]), Three(v) ? N(v[2]) : std::string()});
     },
     [] {
         // Visits every 4 and every 6 days coincide again after 12, on Ana's third visit from
         // today and Luis's second.
         return util::Tr("problems",
                         "Vuelven a coincidir cuando han pasado un número exacto de veces los días de cada uno, lo "
                         "antes posible: se busca un múltiplo común, el menor");
     },
     [](std::int64_t x) {
         return util::Fill(util::Tr("problems", "Volverán a coincidir dentro de %1 días."), {N64(x)});
     },
     //: The unit after the answer in the key, "12 días"
     [] { return util::Tr("problems", "días"); }},
};

}  // namespace

// The view points at a constant table that lasts as long as the program, so callers may keep it.
// An index into it is also the one StoryTitle takes.
std::span<const Story> Stories() { return kStories; }

// Titles are tied to the stories by position alone. Adding, removing or moving an entry of
// kStories means changing these cases with it, or a story gets another's title. A number beyond
// the table gives an empty title, not an error.
std::string StoryTitle(std::size_t story) {
    switch (story) {
    case 0: return util::Tr("problems", "Baldosas para un suelo");
    case 1: return util::Tr("problems", "Cuerdas en trozos iguales");
    case 2: return util::Tr("problems", "Lápices en paquetes iguales");
    case 3: return util::Tr("problems", "Alumnos en equipos iguales");
    // The stories about common multiples start here, in the order of the table.
    case 4: return util::Tr("problems", "Autobuses que salen de la misma parada");
    case 5: return util::Tr("problems", "Faros que se encienden a la vez");
    case 6: return util::Tr("problems", "Columnas de cajas igual de altas");
    case 7: return util::Tr("problems", "Amigos que coinciden en la piscina");
    default: return {};
    }
}

// The answer as the key shows it: 6 with the unit of the ropes gives "6 m". The pupil's sentence
// comes from story.result instead.
std::string WithUnit(const Story& story, std::int64_t answer) { return NumberText(answer) + " " + story.unit(); }

std::string WhatItAsks(const Story& story, const std::vector<std::int32_t>& numbers) {
    // The abbreviations are looked up under "writing" and not "problems", the same entries that
    // the messages about ranges and boards use, so a translation names them alike everywhere.
    const std::string name = story.gcd ? util::Tr("writing", "m.c.d.") : util::Tr("writing", "m.c.m.");
    //: %1 says what the problem asks for and why; %2 is m.c.d. or m.c.m.; %3 lists the numbers, "12 y 18"
    return util::Fill(util::Tr("problems", "%1, es decir, el %2 de %3"), {story.which(), name, NumberList(numbers)});
}

// Goes from the story to the numbers and back: what is sought, the working, then the answer in the
// story's words. `answer` is printed as given and is not compared with the working, so the caller
// has to pass the m.c.d. or m.c.m. that matches story.gcd and these numbers.
Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers, std::int64_t answer) {
    Document d{Heading(util::Tr("problems", "Qué se busca")), Text(WhatItAsks(story, numbers) + ".")};
    // GroupSolution gets the numbers but not the story, so it cannot tell which of the two the
    // problem wants; the section before it says so. Its blocks are copied whole, headings
    // included, between the two sections added here.
    const Document work = GroupSolution(numbers);
    d.insert(d.end(), work.begin(), work.end());
    d.push_back(Heading(util::Tr("problems", "Respuesta")));
    d.push_back(Text(story.result(answer)));
    return d;
}

namespace {

// Takes the amount without its sign, 5 for "−5"; a negative one would end up with two signs. The
// character is the true minus sign, not the hyphen.
std::string Minus(std::int32_t n) { return "\u2212" + N(n); }
// Serves both for the answer alone and inside the sentences of the two temperature stories, so the
// two cannot differ.
std::string Degrees(std::int64_t v) { return N64(v) + " °C"; }
// "a. C." and "d. C." stay as written: the answers' reader takes "a. C." for a year before Christ.
// A year before or after Christ; the answer reader takes the abbreviations of the three languages.
std::string Year(std::int64_t v) {
    // The era replaces the sign: −20 becomes "20 a. C." and 13 becomes "13 d. C.". There is no
    // year 0, so the value has to arrive with that gap already skipped; nothing is added here.
    return v < 0 ? util::Fill(util::Tr("problems", "%1 a. C."), {N64(-v)})
                 : util::Fill(util::Tr("problems", "%1 d. C."), {N64(v)});
}

// Unlike in kStories, the order of the numbers matters: v[0] is where the story starts and the
// rest are the changes. The 2 or 3 in each entry agrees with how many numbers its text reads, and
// the account, which reads v[2], must get three. The flag is true for the sage alone, whose years
// have no 0. The operation is only written out, not worked out: the value comes from the caller.
const SignedStory kSignedStories[] = {
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is how many degrees below zero, %2 how many degrees it rose
         return util::Fill(util::Tr("problems",
                                    "A las siete de la mañana, el termómetro marcaba %1 grados bajo cero. Hasta el "
                                    "mediodía, la temperatura subió %2 grados. ¿Qué temperatura marcaba al mediodía?"),
                           {N(v[0]), N(v[1])});
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); }, Degrees,
     [](std::int64_t x) {
         //: %1 is a temperature, "−3 °C"
         return util::Fill(util::Tr("problems", "Al mediodía marcaba %1."), {Degrees(x)});
     },
     2, false,
     [] {
         // The amounts in these explanations are fixed examples, not the exercise's own. They end
         // without a full stop because SignedProblemSolution puts it.
         return util::Tr("problems",
                         "Los grados bajo cero se escriben con − y lo que sube la temperatura, con +: 4 grados bajo "
                         "cero son −4 °C, y subir 6 grados es sumar 6");
     }},
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is a temperature in degrees, %2 how many degrees it fell
         return util::Fill(util::Tr("problems",
                                    "Por la tarde, el termómetro marcaba %1 grados. Por la noche, la temperatura bajó "
                                    "%2 grados. ¿Qué temperatura marcaba por la noche?"),
                           {N(v[0]), N(v[1])});
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]); }, Degrees,
     [](std::int64_t x) {
         //: %1 is a temperature, "−3 °C"
         return util::Fill(util::Tr("problems", "Por la noche marcaba %1."), {Degrees(x)});
     },
     2, false,
     [] {
         // The operation is written as a subtraction, 5 − 8, while this explains it as adding a
         // negative, 5 + (−8). Both give −3, so the pupil may take either way.
         return util::Tr("problems",
                         "Lo que baja la temperatura se escribe con − y lo que sube, con +: bajar 6 grados es sumar "
                         "−6, y por debajo de 0 los grados son negativos");
     }},
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is the floor the lift is on, %2 how many floors it goes down
         return util::Fill(
             util::Tr("problems",
                      "Un ascensor está en la planta %1. Baja %2 plantas para ir al aparcamiento. ¿En qué "
                      "planta se detiene? (La planta baja es la 0 y los sótanos tienen número negativo.)"),
             {N(v[0]), N(v[1])});
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]); },
     //: The answer in the key, %1 a floor's number, "planta −2"
     [](std::int64_t x) { return util::Fill(util::Tr("problems", "planta %1"), {N64(x)}); },
     [](std::int64_t x) {
         // Floor 0 belongs here, as it is the ground floor and no basement. From floor 1, going
         // down 3 gives −2, which takes the other sentence: "la planta −2, el sótano 2".
         if (x >= 0) return util::Fill(util::Tr("problems", "Se detiene en la planta %1."), {N64(x)});
         //: %1 is a floor below 0, "−2"; %2 the same as a basement's number, "2"
         return util::Fill(util::Tr("problems", "Se detiene en la planta %1, el sótano %2."), {N64(x), N64(-x)});
     },
     2, false,
     [] {
         // Each floor down counts −1, so a basement's number is the floor's without the sign.
         return util::Tr(
             "problems",
             "Las plantas que se bajan se escriben con − y las que se suben, con +; los sótanos son plantas "
             "negativas: bajar 3 plantas es sumar −3, y el segundo sótano es la planta −2");
     }},
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is how many metres below sea level, %2 how many metres it goes up
         return util::Fill(util::Tr("problems",
                                    "Un submarino navega a %1 metros bajo el nivel del mar. Sube %2 metros. ¿A qué "
                                    "altura respecto del nivel del mar está ahora?"),
                           {N(v[0]), N(v[1])});
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); },
     [](std::int64_t x) { return N64(x) + " m"; },
     [](std::int64_t x) {
         //: %1 is the altitude, "−20"; %2 the same below sea level, "20"
         return util::Fill(util::Tr("problems", "Está a %1 m de altitud, es decir, a %2 m bajo el nivel del mar."),
                           {N64(x), N64(-x)});
     },
     2, false,
     [] {
         // From 30 metres deep, going up 10 gives −30 + 10 = −20, told as −20 m of altitude and 20
         // m below the sea. The sentence has that form alone, so the rise must be smaller than the
         // depth; SubmarineStaysUnder is the message for data that break this.
         return util::Tr(
             "problems",
             "Lo que está bajo el nivel del mar se escribe con − y lo que se sube, con +: 30 metros bajo el "
             "nivel del mar son −30 m, y subir 10 metros es sumar 10");
     }},
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is what the account has, %2 the bill paid, %3 what is paid in, all in euros
         return util::Fill(util::Tr("problems",
                                    "Luis tiene %1 € en su cuenta. Paga un recibo de %2 € y después ingresa %3 €. "
                                    "¿Cuál es su saldo?"),
                           {N(v[0]), N(v[1]), N(v[2])});
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]) + " + " + N(v[2]); },
     [](std::int64_t x) { return N64(x) + " \u20AC"; },
     [](std::int64_t x) {
         // A balance of 0 is told without a debt. With 10 €, a bill of 25 € and 10 € paid in, 10 −
         // 25 + 10 = −5, and the other sentence adds that 5 € are owed.
         if (x >= 0) return util::Fill(util::Tr("problems", "Su saldo es %1 €."), {N64(x)});
         //: %1 is the balance below 0, "−5"; %2 what is owed, "5"
         return util::Fill(util::Tr("problems", "Su saldo es %1 €: debe %2 € al banco."), {N64(x), N64(-x)});
     },
     3, false,
     [] {
         // Covers both uses of the sign, a movement and a state, since the account may end below 0
         // although it starts with money.
         return util::Tr(
             "problems",
             "Lo que se tiene o se ingresa se escribe con + y lo que se paga o se debe, con −: pagar 8 € es "
             "sumar −8, y deber 8 € es tener −8 €");
     }},
    {[](const std::vector<std::int32_t>& v) {
         //: %1 is a year before Christ, %2 how many years the sage lived
         return util::Fill(util::Tr("problems",
                                    "Un sabio griego nació en el año %1 antes de Cristo y vivió %2 años. ¿En qué año "
                                    "murió? (No hubo año 0: después del año 1 a. C. vino el 1 d. C.)"),
                           {N(v[0]), N(v[1])});
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); }, Year,
     [](std::int64_t x) {
         //: %1 is a year with its era, "30 a. C."
         if (x < 0) return util::Fill(util::Tr("problems", "Murió en el año %1."), {Year(x)});
         //: %1 is a year with its era, "12 d. C."
         return util::Fill(util::Tr("problems",
                                    "Murió en el año %1: como no hay año 0, al pasar de antes a después de Cristo se "
                                    "suma 1."),
                           {Year(x)});
     },
     2, true,
     [] {
         // This example stays before Christ: −30 + 10 = −20, the year 20 a. C., with no
         // correction. A life of 42 years crosses over: −30 + 42 = 12, and the missing year 0
         // makes it 13 d. C., the extra 1 that the answer's sentence explains.
         return util::Tr("problems",
                         "Los años antes de Cristo se escriben con − y los años que pasan se suman: el año 30 a. C. es "
                         "−30, y 10 años después es −30 + 10");
     }},
};

}  // namespace

// Lasts as long as the program, like the table behind Stories, but its numbering is separate:
// story 0 here is not story 0 there.
std::span<const SignedStory> SignedStories() { return kSignedStories; }

// Follows the order of kSignedStories by hand, so the two have to change together; a number past
// the last one gives an empty title.
std::string SignedStoryTitle(std::size_t story) {
    switch (story) {
    case 0: return util::Tr("problems", "La temperatura bajo cero sube");
    case 1: return util::Tr("problems", "La temperatura baja por la noche");
    case 2: return util::Tr("problems", "Un ascensor baja al aparcamiento");
    case 3: return util::Tr("problems", "Un submarino sube");
    case 4: return util::Tr("problems", "Un recibo y un ingreso en una cuenta");
    case 5: return util::Tr("problems", "Un sabio nacido antes de Cristo");
    default: return {};
    }
}

// The working comes from the caller, while ProblemSolution gets its own. `value` must be what the
// story's sentence expects: for the sage, the year with the gap at 0 skipped, even though the
// operation shown is still the plain sum.
Document SignedProblemSolution(const SignedStory& story, const std::vector<std::int32_t>& numbers, std::int64_t value,
                               const Document& working) {
    //: %1 says which amounts carry "−" and which "+"; %2 is the operation, "−5 + 8"
    const std::string told =
        util::Fill(util::Tr("problems", "%1. La operación es %2."), {story.signs(), story.operation(numbers)});
    Document doc{Heading(util::Tr("problems", "Problema con números enteros")), Text(told)};
    // The working's own headings are dropped so that the solution reads as one section under the
    // heading above; its other blocks keep their order.
    for (const Block& b : working)
        if (b.kind != Block::Kind::Heading) doc.push_back(b);
    // Comes last, so that the bare number of the working is turned back into a temperature, a
    // floor, a balance or a year.
    doc.push_back(Text(story.result(value)));
    return doc;
}

}  // namespace learn
