// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/wording/problems.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "learn/wording/sections.h"

namespace learn {

namespace {

std::string N(std::int32_t n) { return NumberText(n); }
std::string N64(std::int64_t n) { return NumberText(n); }

bool Three(const std::vector<std::int32_t>& v) { return v.size() >= 3; }

const Story kStories[] = {
    {true, false, 10,
     [](const std::vector<std::int32_t>& v) {
         const std::int32_t length = std::max(v[0], v[1]),
                            width = std::min(v[0], v[1]);  // the longer side is its length
         return "El suelo de una habitación mide " + N(length) + " cm de largo y " + N(width) +
                " cm de ancho. Se quiere cubrir con baldosas cuadradas iguales, lo más grandes posible y sin "
                "cortar ninguna. ¿Cuántos centímetros mide el lado de cada baldosa?";
     },
     "El lado de la baldosa tiene que caber un número exacto de veces en el largo y en el ancho, y ser lo mayor "
     "posible: se busca un divisor común, el mayor",
     [](std::int64_t x) { return "Cada baldosa mide " + N64(x) + " cm de lado."; }, "cm"},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         return std::string(Three(v) ? "Tenemos tres cuerdas" : "Tenemos dos cuerdas") + " de " + NumberList(v) +
                " metros. Queremos cortarlas en trozos iguales, lo más largos posible, sin que sobre nada. "
                "¿Cuántos metros mide cada trozo?";
     },
     "Cada trozo tiene que caber un número exacto de veces en cada cuerda, y ser lo más largo posible: se busca "
     "un divisor común, el mayor",
     [](std::int64_t x) { return "Cada trozo mide " + N64(x) + " m."; }, "m"},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         std::string have = N(v[0]) + " lápices rojos" + (Three(v) ? ", " : " y ") + N(v[1]) + " azules";
         if (Three(v)) have += " y " + N(v[2]) + " verdes";
         return "Una papelería tiene " + have +
                ". Quiere hacer paquetes iguales, con el mayor número de lápices posible, todos del mismo color "
                "y sin que sobre ninguno. ¿Cuántos lápices lleva cada paquete?";
     },
     "El número de lápices de un paquete tiene que dividir exactamente a cada cantidad, y ser el mayor posible: se "
     "busca un divisor común, el mayor",
     [](std::int64_t x) { return "Cada paquete lleva " + N64(x) + (x == 1 ? " lápiz." : " lápices."); }, "lápices"},
    {true, true, 1,
     [](const std::vector<std::int32_t>& v) {
         std::string who = N(v[0]) + " alumnos de 1.º" + (Three(v) ? ", " : " y ") + N(v[1]) + " de 2.º";
         if (Three(v)) who += " y " + N(v[2]) + " de 3.º";
         return "En una competición participan " + who +
                ". Se forman equipos con el mismo número de alumnos, todos del mismo curso, lo más grandes "
                "posible y sin que nadie se quede fuera. ¿Cuántos alumnos tiene cada equipo?";
     },
     "El número de alumnos de un equipo tiene que dividir exactamente a los de cada curso, y ser el mayor "
     "posible: se busca un divisor común, el mayor",
     [](std::int64_t x) { return "Cada equipo tiene " + N64(x) + (x == 1 ? " alumno." : " alumnos."); }, "alumnos"},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         std::string every = "uno cada " + N(v[0]) + " minutos" + (Three(v) ? ", " : " y ") + "otro cada " + N(v[1]);
         if (Three(v)) every += " y otro cada " + N(v[2]);
         return std::string(Three(v) ? "Tres" : "Dos") + " autobuses salen de la misma parada: " + every +
                ". Si acaban de salir a la vez, ¿dentro de cuántos minutos volverán a salir juntos?";
     },
     "Vuelven a salir juntos cuando ha pasado un número exacto de vueltas de cada autobús, lo antes posible: se "
     "busca un múltiplo común, el menor",
     [](std::int64_t x) { return "Volverán a salir juntos dentro de " + N64(x) + " minutos."; }, "minutos"},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         std::string every = "uno cada " + N(v[0]) + " segundos" + (Three(v) ? ", " : " y ") + "otro cada " + N(v[1]);
         if (Three(v)) every += " y otro cada " + N(v[2]);
         return std::string(Three(v) ? "Tres" : "Dos") + " faros de la costa se encienden: " + every +
                ". Ahora se han encendido a la vez. ¿Dentro de cuántos segundos volverán a encenderse juntos?";
     },
     "Se vuelven a encender juntos cuando han pasado varias vueltas exactas de cada faro, lo antes posible: se "
     "busca un múltiplo común, el menor",
     [](std::int64_t x) { return "Volverán a encenderse juntos dentro de " + N64(x) + " segundos."; }, "segundos"},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         std::string boxes = "cajas de " + N(v[0]) + " cm de alto en una columna" + (Three(v) ? ", " : " y ") +
                             "cajas de " + N(v[1]) + " cm en otra";
         if (Three(v)) boxes += " y cajas de " + N(v[2]) + " cm en una tercera";
         return "Se apilan " + boxes + ". ¿A qué altura, la menor posible, quedan " +
                (Three(v) ? "las tres" : "las dos") + " columnas igual de altas? Escríbela en centímetros.";
     },
     "La altura tiene que ser un número exacto de cajas en cada columna, y la menor posible: se busca un múltiplo "
     "común, el menor",
     [](std::int64_t x) { return "Las columnas quedan igual de altas a " + N64(x) + " cm."; }, "cm"},
    {false, true, 1,
     [](const std::vector<std::int32_t>& v) {
         if (Three(v))
             return "Ana va a la piscina cada " + N(v[0]) + " días; Luis, cada " + N(v[1]) + "; y Marta, cada " +
                    N(v[2]) + ". Hoy han coincidido los tres. ¿Dentro de cuántos días volverán a coincidir?";
         return "Ana va a la piscina cada " + N(v[0]) + " días, y Luis, cada " + N(v[1]) +
                ". Hoy han coincidido. ¿Dentro de cuántos días volverán a coincidir?";
     },
     "Vuelven a coincidir cuando han pasado un número exacto de veces los días de cada uno, lo antes posible: se "
     "busca un múltiplo común, el menor",
     [](std::int64_t x) { return "Volverán a coincidir dentro de " + N64(x) + " días."; }, "días"},
};

}  // namespace

std::span<const Story> Stories() { return kStories; }

std::string WithUnit(const Story& story, std::int64_t answer) { return NumberText(answer) + " " + story.unit; }

std::string WhatItAsks(const Story& story, const std::vector<std::int32_t>& numbers) {
    return std::string(story.which) + ", es decir, el " + (story.gcd ? "m.c.d." : "m.c.m.") + " de " +
           NumberList(numbers);
}

Document ProblemSolution(const Story& story, const std::vector<std::int32_t>& numbers, std::int64_t answer) {
    Document d{Heading("Qué se busca"), Text(WhatItAsks(story, numbers) + ".")};
    const Document work = GroupSolution(numbers);
    d.insert(d.end(), work.begin(), work.end());
    d.push_back(Heading("Respuesta"));
    d.push_back(Text(story.result(answer)));
    return d;
}

namespace {

std::string Minus(std::int32_t n) { return "\u2212" + N(n); }
std::string Degrees(std::int64_t v) { return N64(v) + " \u00B0C"; }
std::string Year(std::int64_t v) { return v < 0 ? N64(-v) + " a. C." : N64(v) + " d. C."; }

const SignedStory kSignedStories[] = {
    {[](const std::vector<std::int32_t>& v) {
         return "A las siete de la ma\u00F1ana, el term\u00F3metro marcaba " + N(v[0]) +
                " grados bajo cero. Hasta el mediod\u00EDa, la temperatura subi\u00F3 " + N(v[1]) +
                " grados. \u00BFQu\u00E9 temperatura marcaba al mediod\u00EDa?";
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); }, Degrees,
     [](std::int64_t x) { return "Al mediod\u00EDa marcaba " + Degrees(x) + "."; }, 2, false,
     "Los grados bajo cero se escriben con \u2212 y lo que sube la temperatura, con +: 4 grados bajo cero son "
     "\u22124 \u00B0C, y subir 6 grados es sumar 6"},
    {[](const std::vector<std::int32_t>& v) {
         return "Por la tarde, el term\u00F3metro marcaba " + N(v[0]) +
                " grados. Por la noche, la temperatura baj\u00F3 " + N(v[1]) +
                " grados. \u00BFQu\u00E9 temperatura marcaba por la noche?";
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]); }, Degrees,
     [](std::int64_t x) { return "Por la noche marcaba " + Degrees(x) + "."; }, 2, false,
     "Lo que baja la temperatura se escribe con \u2212 y lo que sube, con +: bajar 6 grados es sumar \u22126, y "
     "por debajo de 0 los grados son negativos"},
    {[](const std::vector<std::int32_t>& v) {
         return "Un ascensor est\u00E1 en la planta " + N(v[0]) + ". Baja " + N(v[1]) +
                " plantas para ir al aparcamiento. \u00BFEn qu\u00E9 planta se detiene? (La planta baja es la 0 y "
                "los s\u00F3tanos tienen n\u00FAmero negativo.)";
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]); },
     [](std::int64_t x) { return "planta " + N64(x); },
     [](std::int64_t x) {
         return x < 0 ? "Se detiene en la planta " + N64(x) + ", el s\u00F3tano " + N64(-x) + "."
                      : "Se detiene en la planta " + N64(x) + ".";
     },
     2, false,
     "Las plantas que se bajan se escriben con \u2212 y las que se suben, con +; los s\u00F3tanos son plantas "
     "negativas: bajar 3 plantas es sumar \u22123, y el segundo s\u00F3tano es la planta \u22122"},
    {[](const std::vector<std::int32_t>& v) {
         return "Un submarino navega a " + N(v[0]) + " metros bajo el nivel del mar. Sube " + N(v[1]) +
                " metros. \u00BFA qu\u00E9 altura respecto del nivel del mar est\u00E1 ahora?";
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); },
     [](std::int64_t x) { return N64(x) + " m"; },
     [](std::int64_t x) {
         return "Est\u00E1 a " + N64(x) + " m de altitud, es decir, a " + N64(-x) + " m bajo el nivel del mar.";
     },
     2, false,
     "Lo que est\u00E1 bajo el nivel del mar se escribe con \u2212 y lo que se sube, con +: 30 metros bajo el "
     "nivel del mar son \u221230 m, y subir 10 metros es sumar 10"},
    {[](const std::vector<std::int32_t>& v) {
         return "Luis tiene " + N(v[0]) + " \u20AC en su cuenta. Paga un recibo de " + N(v[1]) +
                " \u20AC y despu\u00E9s ingresa " + N(v[2]) + " \u20AC. \u00BFCu\u00E1l es su saldo?";
     },
     [](const std::vector<std::int32_t>& v) { return N(v[0]) + " \u2212 " + N(v[1]) + " + " + N(v[2]); },
     [](std::int64_t x) { return N64(x) + " \u20AC"; },
     [](std::int64_t x) {
         return x < 0 ? "Su saldo es " + N64(x) + " \u20AC: debe " + N64(-x) + " \u20AC al banco."
                      : "Su saldo es " + N64(x) + " \u20AC.";
     },
     3, false,
     "Lo que se tiene o se ingresa se escribe con + y lo que se paga o se debe, con \u2212: pagar 8 \u20AC es "
     "sumar \u22128, y deber 8 \u20AC es tener \u22128 \u20AC"},
    {[](const std::vector<std::int32_t>& v) {
         return "Un sabio griego naci\u00F3 en el a\u00F1o " + N(v[0]) + " antes de Cristo y vivi\u00F3 " + N(v[1]) +
                " a\u00F1os. \u00BFEn qu\u00E9 a\u00F1o muri\u00F3? (No hubo a\u00F1o 0: despu\u00E9s del a\u00F1o 1 "
                "a. C. "
                "vino el 1 d. C.)";
     },
     [](const std::vector<std::int32_t>& v) { return Minus(v[0]) + " + " + N(v[1]); }, Year,
     [](std::int64_t x) {
         return x < 0 ? "Muri\u00F3 en el a\u00F1o " + Year(x) + "."
                      : "Muri\u00F3 en el a\u00F1o " + Year(x) +
                            ": como no hay a\u00F1o 0, al pasar de antes a despu\u00E9s de Cristo se suma 1.";
     },
     2, true,
     "Los a\u00F1os antes de Cristo se escriben con \u2212 y los a\u00F1os que pasan se suman: el a\u00F1o 30 "
     "a. C. es \u221230, y 10 a\u00F1os despu\u00E9s es \u221230 + 10"},
};

}  // namespace

std::span<const SignedStory> SignedStories() { return kSignedStories; }

Document SignedProblemSolution(const SignedStory& story, const std::vector<std::int32_t>& numbers, std::int64_t value,
                               const Document& working) {
    Document doc{Heading("Problema con n\u00FAmeros enteros"),
                 Text(std::string(story.signs) + ". La operaci\u00F3n es " + story.operation(numbers) + ".")};
    for (const Block& b : working)
        if (b.kind != Block::Kind::Heading) doc.push_back(b);
    doc.push_back(Text(story.result(value)));
    return doc;
}

}  // namespace learn
