<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es_ES">
<context>
    <name>Calc</name>
    <message>
        <source>Error: falta principi</source>
        <translation>Error: falta principi</translation>
    </message>
    <message>
        <source>Error: falta final</source>
        <translation>Error: falta final</translation>
    </message>
    <message>
        <source>Error: caràcter no vàlid</source>
        <translation>Error: caràcter no vàlid</translation>
    </message>
    <message>
        <source>Error: Falta operador</source>
        <translation>Error: Falta operador</translation>
    </message>
    <message>
        <source>Error: Falta operand</source>
        <translation>Error: Falta operand</translation>
    </message>
    <message>
        <source>Error: parèntesis</source>
        <extracomment>%1 is &gt; or &lt;: more &quot;(&quot; than &quot;)&quot; or fewer</extracomment>
        <translation>Error: parèntesis</translation>
    </message>
    <message>
        <source> Nº &quot;(&quot;  %1  Nº &quot;)&quot;</source>
        <translation> Nº &quot;(&quot;  %1  Nº &quot;)&quot;</translation>
    </message>
    <message>
        <source>Divisió per zero</source>
        <translation>Divisió per zero</translation>
    </message>
    <message>
        <source>No es pot calcular la potència</source>
        <translation>No es pot calcular la potència</translation>
    </message>
    <message>
        <source>* Error de factorial *</source>
        <translation>* Error de factorial *</translation>
    </message>
    <message>
        <source>No es pot calcular &gt;170 ! ni negatius</source>
        <translation>No es pot calcular &gt;170 ! ni negatius</translation>
    </message>
</context>
<context>
    <name>FAyuda</name>
    <message>
        <source>&amp;Buscar:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Buscar en el manual</source>
        <translation>Cerca al manual</translation>
    </message>
    <message>
        <source>una palabra, como m.c.d. o potencia</source>
        <translation>una paraula, com m.c.d. o potència</translation>
    </message>
    <message>
        <source>Páginas del manual</source>
        <translation>Pàgines del manual</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pàgines</translation>
    </message>
    <message>
        <source>Página del manual</source>
        <translation>Pàgina del manual</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Enrere</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Pàgina anterior</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>Enda&amp;vant</translation>
    </message>
    <message>
        <source>Página siguiente</source>
        <translation>Pàgina següent</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>Í&amp;ndex</translation>
    </message>
    <message>
        <source>Índice del manual</source>
        <translation>Índex del manual</translation>
    </message>
    <message>
        <source>Reducir el texto</source>
        <translation>Redueix el text</translation>
    </message>
    <message>
        <source>Tamaño del texto</source>
        <translation>Mida del text</translation>
    </message>
    <message>
        <source>Ampliar el texto</source>
        <translation>Amplia el text</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Cerrar la ayuda</source>
        <translation>Tanca l&apos;ajuda</translation>
    </message>
    <message>
        <source>La página vista antes (Alt ←)</source>
        <translation>La pàgina vista abans (Alt ←)</translation>
    </message>
    <message>
        <source>La página vista después (Alt →)</source>
        <translation>La pàgina vista després (Alt →)</translation>
    </message>
    <message>
        <source>El índice del manual (Alt Inicio)</source>
        <translation>L&apos;índex del manual (Alt Inici)</translation>
    </message>
    <message>
        <source>Reducir el texto (Ctrl −)</source>
        <translation>Redueix el text (Ctrl −)</translation>
    </message>
    <message>
        <source>Ampliar el texto (Ctrl +)</source>
        <translation>Amplia el text (Ctrl +)</translation>
    </message>
    <message>
        <source>Tamaño del texto; Ctrl 0 lo devuelve al 100 %</source>
        <translation>Mida del text; Ctrl 0 la torna al 100 %</translation>
    </message>
    <message>
        <source>Cerrar la ayuda (Esc)</source>
        <translation>Tanca l&apos;ajuda (Esc)</translation>
    </message>
    <message>
        <source>Tamaño normal del texto</source>
        <translation>Mida normal del text</translation>
    </message>
    <message>
        <source>Borrar la búsqueda</source>
        <translation>Esborra la cerca</translation>
    </message>
</context>
<context>
    <name>FHoja</name>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Ejercicios:</source>
        <translation>Exercicis:</translation>
    </message>
    <message>
        <source>&amp;Cuántos:</source>
        <translation>&amp;Quants:</translation>
    </message>
    <message>
        <source>Cuántos ejercicios</source>
        <translation>Quants exercicis</translation>
    </message>
    <message>
        <source>Nú&amp;meros por m.c.d. o m.c.m.:</source>
        <translation>No&amp;mbres per m.c.d. o m.c.m.:</translation>
    </message>
    <message>
        <source>Números por m.c.d. o m.c.m.</source>
        <translation>Nombres per m.c.d. o m.c.m.</translation>
    </message>
    <message>
        <source>Según el nivel</source>
        <translation>Segons el nivell</translation>
    </message>
    <message>
        <source>&amp;Versiones:</source>
        <translation>&amp;Versions:</translation>
    </message>
    <message>
        <source>Versiones</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Soluciones con el procedimiento</source>
        <translation>Solucions amb el procediment</translation>
    </message>
    <message>
        <source>Soluciones con el &amp;procedimiento</source>
        <translation>Solucions amb el &amp;procediment</translation>
    </message>
    <message>
        <source>&amp;Semilla:</source>
        <translation>&amp;Llavor:</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Llavor</translation>
    </message>
    <message>
        <source>&amp;Otra</source>
        <translation>&amp;Una altra</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Una altra llavor</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>De&amp;sa...</translation>
    </message>
    <message>
        <source>Guardar la hoja</source>
        <translation>Desa el full</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Ejercicios tuyos</source>
        <translation>Exercicis teus</translation>
    </message>
    <message>
        <source>&amp;Quitar los tuyos</source>
        <translation>&amp;Treu els teus</translation>
    </message>
    <message>
        <source>Quitar los ejercicios tuyos</source>
        <translation>Treu els exercicis teus</translation>
    </message>
    <message>
        <source>Papel cuadriculado para trabajar</source>
        <translation>Paper quadriculat per treballar</translation>
    </message>
    <message>
        <source>Papel c&amp;uadriculado para trabajar</source>
        <translation>Paper quadri&amp;culat per treballar</translation>
    </message>
</context>
<context>
    <name>FInforme</name>
    <message>
        <source>Guardar informe de progreso</source>
        <translation>Desa l&apos;informe de progrés</translation>
    </message>
    <message>
        <source>&amp;Nombre:</source>
        <translation>&amp;Nom:</translation>
    </message>
    <message>
        <source>&amp;Curso:</source>
        <translation>&amp;Curs:</translation>
    </message>
    <message>
        <source>Curso</source>
        <translation>Curs</translation>
    </message>
    <message>
        <source>por ejemplo, 1º ESO B</source>
        <translation>per exemple, 1r d&apos;ESO B</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>&amp;Desa...</translation>
    </message>
    <message>
        <source>Guardar el informe</source>
        <translation>Desa l&apos;informe</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Nombre del alumno</source>
        <translation>Nom de l&apos;alumne</translation>
    </message>
</context>
<context>
    <name>FPractica</name>
    <message>
        <source>Practicar</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>&amp;Ejercicio:</source>
        <translation>&amp;Exercici:</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>&amp;Sentido:</source>
        <translation>&amp;Sentit:</translation>
    </message>
    <message>
        <source>Sentido</source>
        <translation>Sentit</translation>
    </message>
    <message>
        <source>Los dos, al azar</source>
        <translation>Tots dos, a l&apos;atzar</translation>
    </message>
    <message>
        <source>De base 10 a base 2</source>
        <translation>De base 10 a base 2</translation>
    </message>
    <message>
        <source>De base 2 a base 10</source>
        <translation>De base 2 a base 10</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>Nuevo ejercicio</source>
        <translation>Exercici nou</translation>
    </message>
    <message>
        <source>&amp;Usar la serie</source>
        <translation>&amp;Usa la sèrie</translation>
    </message>
    <message>
        <source>Usar la serie</source>
        <translation>Usa la sèrie</translation>
    </message>
    <message>
        <source>Elige un ejercicio y pulsa «Nuevo».</source>
        <translation>Tria un exercici i prem «Nou».</translation>
    </message>
    <message>
        <source>&amp;Respuesta:</source>
        <translation>&amp;Resposta:</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>El resultado, o tus líneas de cálculo (Mayús+Intro para una línea nueva)</source>
        <translation>El resultat, o les teves línies de càlcul (Maj+Retorn per a una línia nova)</translation>
    </message>
    <message>
        <source>&amp;Comprobar</source>
        <translation>&amp;Comprova</translation>
    </message>
    <message>
        <source>Comprobar la respuesta</source>
        <translation>Comprova la resposta</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultat de la comprovació</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Pista: el siguiente paso</source>
        <translation>Pista: el pas següent</translation>
    </message>
    <message>
        <source>&amp;Ver solución</source>
        <translation>&amp;Mostra la solució</translation>
    </message>
    <message>
        <source>Ver la solución</source>
        <translation>Mostra la solució</translation>
    </message>
    <message>
        <source>&amp;Hoja de ejercicios...</source>
        <translation>&amp;Full d&apos;exercicis...</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Puntuación</source>
        <translation>Puntuació</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Solució</translation>
    </message>
    <message>
        <source>Progreso guardado</source>
        <translation>Progrés desat</translation>
    </message>
    <message>
        <source>Pro&amp;greso...</source>
        <translation>Pro&amp;grés...</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Escri&amp;bir un ejercicio...</source>
        <translation>Escriu un e&amp;xercici...</translation>
    </message>
    <message>
        <source>Escribir un ejercicio</source>
        <translation>Escriu un exercici</translation>
    </message>
</context>
<context>
    <name>FPrin</name>
    <message>
        <source>más</source>
        <translation>més</translation>
    </message>
    <message>
        <source>menos</source>
        <translation>menys</translation>
    </message>
    <message>
        <source>por</source>
        <translation>per</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>dividit per</translation>
    </message>
    <message>
        <source>potencia</source>
        <translation>potència</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>abre paréntesis</source>
        <translation>obre parèntesi</translation>
    </message>
    <message>
        <source>cierra paréntesis</source>
        <translation>tanca parèntesi</translation>
    </message>
    <message>
        <source>nuevo</source>
        <translation>nou</translation>
    </message>
    <message>
        <source>factorización</source>
        <translation>factorització</translation>
    </message>
    <message>
        <source>Expresión en base B</source>
        <translation>Expressió en base B</translation>
    </message>
    <message>
        <source>Base elegida</source>
        <translation>Base triada</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Sèrie</translation>
    </message>
    <message>
        <source>quitar número</source>
        <translation>treu el nombre</translation>
    </message>
    <message>
        <source>Letras de la serie</source>
        <translation>Lletres de la sèrie</translation>
    </message>
    <message>
        <source>mcd</source>
        <translation>mcd</translation>
    </message>
    <message>
        <source>MCM</source>
        <translation>mcm</translation>
    </message>
    <message>
        <source>Operación </source>
        <translation>Operació </translation>
    </message>
    <message>
        <source>Operación</source>
        <translation>Operació</translation>
    </message>
    <message>
        <source>igual</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Letras</source>
        <translation>Lletres</translation>
    </message>
    <message>
        <source>reset operación</source>
        <translation>esborra l&apos;operació</translation>
    </message>
    <message>
        <source>Calculando…  (Esc para cancelar)</source>
        <translation>Calculant…  (Esc per cancel·lar)</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Arxiu</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>A&amp;prender</source>
        <translation>A&amp;prendre</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contacto...</source>
        <translation>Contacte...</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Quant a...</translation>
    </message>
    <message>
        <source>Procedimiento...</source>
        <translation>Procediment...</translation>
    </message>
    <message>
        <source>Practicar...</source>
        <translation>Practicar...</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Números enteros</source>
        <translation>Nombres enters</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>No se puede abrir la utilidad</source>
        <translation>No es pot obrir l&apos;eina</translation>
    </message>
    <message>
        <source>No calculable (N &gt; 170)</source>
        <translation>No calculable (N &gt; 170)</translation>
    </message>
    <message>
        <source>Expresión incorrecta en base %1</source>
        <translation>Expressió incorrecta en base %1</translation>
    </message>
    <message>
        <source>Error de magnitud</source>
        <translation>Error de magnitud</translation>
    </message>
    <message>
        <source>Supera el límite para enteros grandes</source>
        <translation>Supera el límit per a enters grans</translation>
    </message>
    <message>
        <source>No se puede calcular el MCM</source>
        <translation>No es pot calcular el mcm</translation>
    </message>
    <message>
        <source>Superado el límite para enteros grandes: %1</source>
        <translation>Superat el límit per a enters grans: %1</translation>
    </message>
    <message>
        <source>Valor no permitido</source>
        <translation>Valor no permès</translation>
    </message>
    <message>
        <source>Sólo enteros positivos</source>
        <translation>Només enters positius</translation>
    </message>
    <message>
        <source>Número repetido</source>
        <translation>Nombre repetit</translation>
    </message>
    <message>
        <source>Ya está en la lista</source>
        <translation>Ja és a la llista</translation>
    </message>
    <message>
        <source>Serie completa</source>
        <translation>Sèrie completa</translation>
    </message>
    <message>
        <source>La serie ya tiene 20 números</source>
        <translation>La sèrie ja té 20 nombres</translation>
    </message>
    <message>
        <source>Confirmar reset</source>
        <translation>Confirma l&apos;esborrament</translation>
    </message>
    <message>
        <source>¿Eliminar todos los números?</source>
        <translation>Vols eliminar tots els nombres?</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>No se puede guardar la serie en «%1»: %2. Se volverá a intentar con el próximo cambio.</source>
        <translation>No es pot desar la sèrie a «%1»: %2. Es tornarà a provar amb el canvi següent.</translation>
    </message>
    <message>
        <source>&amp;Recuperar la última serie</source>
        <translation>&amp;Recupera l&apos;última sèrie</translation>
    </message>
    <message>
        <source>Recuperar la última serie</source>
        <translation>Recupera l&apos;última sèrie</translation>
    </message>
    <message>
        <source>No hay ninguna serie guardada de una sesión anterior. La serie, N y la operación se guardan solas mientras trabajas, y se recuperan aquí la próxima vez que abras el programa.</source>
        <translation>No hi ha cap sèrie desada d&apos;una sessió anterior. La sèrie, N i l&apos;operació es desen soles mentre treballes, i es recuperen aquí la propera vegada que obris el programa.</translation>
    </message>
    <message>
        <source>¿Cambiar la serie, N y la operación de ahora por las de la última sesión?</source>
        <translation>Vols canviar la sèrie, N i l&apos;operació d&apos;ara per les de l&apos;última sessió?</translation>
    </message>
</context>
<context>
    <name>FProced</name>
    <message>
        <source>Procedimiento</source>
        <translation>Procediment</translation>
    </message>
    <message>
        <source>&amp;Operación:</source>
        <translation>&amp;Operació:</translation>
    </message>
    <message>
        <source>Operación combinada</source>
        <translation>Operació combinada</translation>
    </message>
    <message>
        <source>por ejemplo 14 + (3 − 5) · 6 − 2 · (−5)</source>
        <translation>per exemple 14 + (3 − 5) · 6 − 2 · (−5)</translation>
    </message>
    <message>
        <source>Escribe una operación con números enteros: + − · (o *) : (o /) ^, paréntesis, |…|, √ y op(…)</source>
        <translation>Escriu una operació amb nombres enters: + − · (o *) : (o /) ^, parèntesis, |…|, √ i op(…)</translation>
    </message>
    <message>
        <source>Una operación en cada línea</source>
        <translation>Una operació a cada línia</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Pas a pas</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copiar el procedimiento</source>
        <translation>Copia el procediment</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>&amp;Desa...</translation>
    </message>
    <message>
        <source>Guardar el procedimiento</source>
        <translation>Desa el procediment</translation>
    </message>
    <message>
        <source>Reducir el texto</source>
        <translation>Redueix el text</translation>
    </message>
    <message>
        <source>Tamaño del texto</source>
        <translation>Mida del text</translation>
    </message>
    <message>
        <source>Ampliar el texto</source>
        <translation>Amplia el text</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Reducir el texto (Ctrl −)</source>
        <translation>Redueix el text (Ctrl −)</translation>
    </message>
    <message>
        <source>Ampliar el texto (Ctrl +)</source>
        <translation>Amplia el text (Ctrl +)</translation>
    </message>
    <message>
        <source>Tamaño del texto; Ctrl 0 lo devuelve al 100 %</source>
        <translation>Mida del text; Ctrl 0 el torna al 100 %</translation>
    </message>
    <message>
        <source>Tamaño normal del texto</source>
        <translation>Mida normal del text</translation>
    </message>
    <message>
        <source>Pro&amp;yectar</source>
        <translation>Pro&amp;jecta</translation>
    </message>
    <message>
        <source>Proyectar el procedimiento</source>
        <translation>Projecta el procediment</translation>
    </message>
    <message>
        <source>El procedimiento en toda la pantalla, línea a línea (F11)</source>
        <translation>El procediment a tota la pantalla, línia a línia (F11)</translation>
    </message>
</context>
<context>
    <name>FProgreso</name>
    <message>
        <source>Progreso</source>
        <translation>Progrés</translation>
    </message>
    <message>
        <source>Progreso por tipo de ejercicio</source>
        <translation>Progrés per tipus d&apos;exercici</translation>
    </message>
    <message>
        <source>&amp;Reiniciar progreso...</source>
        <translation>&amp;Reinicia el progrés...</translation>
    </message>
    <message>
        <source>Reiniciar progreso</source>
        <translation>Reinicia el progrés</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>&amp;Guardar informe...</source>
        <translation>&amp;Desa l&apos;informe...</translation>
    </message>
    <message>
        <source>Guardar informe</source>
        <translation>Desa l&apos;informe</translation>
    </message>
</context>
<context>
    <name>FPropio</name>
    <message>
        <source>Escribir un ejercicio</source>
        <translation>Escriu un exercici</translation>
    </message>
    <message>
        <source>&amp;Ejercicio:</source>
        <translation>&amp;Exercici:</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>&amp;Sentido:</source>
        <translation>&amp;Sentit:</translation>
    </message>
    <message>
        <source>Sentido</source>
        <translation>Sentit</translation>
    </message>
    <message>
        <source>De base 10 a base 2</source>
        <translation>De base 10 a base 2</translation>
    </message>
    <message>
        <source>De base 2 a base 10</source>
        <translation>De base 2 a base 10</translation>
    </message>
    <message>
        <source>&amp;Base:</source>
        <translation>&amp;Base:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>&amp;Historia:</source>
        <translation>&amp;Història:</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Història</translation>
    </message>
    <message>
        <source>&amp;Datos:</source>
        <translation>&amp;Dades:</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Dades</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>&amp;Practicar</source>
        <translation>&amp;Practica</translation>
    </message>
    <message>
        <source>Practicar este ejercicio</source>
        <translation>Practica aquest exercici</translation>
    </message>
    <message>
        <source>Añadir a la hoja de ejercicios</source>
        <translation>Afegeix al full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>&amp;Añadir a la hoja</source>
        <translation>&amp;Afegeix al full</translation>
    </message>
</context>
<context>
    <name>FProyectar</name>
    <message>
        <source>Proyectar el procedimiento</source>
        <translation>Projecta el procediment</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procediment</translation>
    </message>
</context>
<context>
    <name>FedTools</name>
    <message>
        <source>Pasar a la lista</source>
        <translation>Passa a la llista</translation>
    </message>
    <message>
        <source>Nueva utilidad</source>
        <translation>Eina nova</translation>
    </message>
    <message>
        <source>Quitar utilidad</source>
        <translation>Treu l&apos;eina</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Elegir fichero</source>
        <translation>Tria el fitxer</translation>
    </message>
</context>
<context>
    <name>LessonKeeper</name>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>no es pot crear la carpeta</translation>
    </message>
    <message>
        <source>No se puede leer la última serie guardada en «%1»: %2.</source>
        <translation>No es pot llegir l&apos;última sèrie desada a «%1»: %2.</translation>
    </message>
    <message>
        <source>La última serie guardada estaba dañada. Se ha apartado como «%1».</source>
        <translation>L&apos;última sèrie desada estava malmesa. S&apos;ha apartat com a «%1».</translation>
    </message>
    <message>
        <source>La última serie guardada en «%1» estaba dañada y no se ha podido apartar.</source>
        <translation>L&apos;última sèrie desada a «%1» estava malmesa i no s&apos;ha pogut apartar.</translation>
    </message>
</context>
<context>
    <name>LevelPicker</name>
    <message>
        <source>N&amp;ivel:</source>
        <translation>N&amp;ivell:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>Nivell 1</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>Nivell 2</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>Nivell 3</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Personalitzat</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;Des de:</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Des de</translation>
    </message>
    <message>
        <source>Has&amp;ta:</source>
        <translation>Fins &amp;a:</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>Fins a</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>no se puede dibujar la página</source>
        <translation>no es pot dibuixar la pàgina</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Information</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>No hay ninguna aplicación para abrir este fichero.</source>
        <translation>No hi ha cap aplicació per obrir aquest fitxer.</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>No se puede leer el progreso guardado en «%1»: %2. Se empieza de nuevo.</source>
        <translation>No es pot llegir el progrés desat a «%1»: %2. Es comença de nou.</translation>
    </message>
    <message>
        <source>El progreso guardado estaba dañado. Se ha apartado como «%1» y se empieza de nuevo.</source>
        <translation>El progrés desat estava malmès. S&apos;ha apartat com a «%1» i es comença de nou.</translation>
    </message>
    <message>
        <source>El progreso guardado en «%1» estaba dañado y no se ha podido apartar. Se empieza de nuevo.</source>
        <translation>El progrés desat a «%1» estava malmès i no s&apos;ha pogut apartar. Es comença de nou.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta «%1»</source>
        <translation>No es pot crear la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Números</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Factorización</source>
        <translation>Factorització</translation>
    </message>
    <message>
        <source>En base B</source>
        <translation>En base B</translation>
    </message>
    <message>
        <source>mcd</source>
        <translation>mcd</translation>
    </message>
    <message>
        <source>MCM</source>
        <translation>mcm</translation>
    </message>
</context>
<context>
    <name>SaveWorking</name>
    <message>
        <source>PDF (*.pdf);;Texto UTF-8 (*.txt)</source>
        <translation>PDF (*.pdf);;Text UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>El fichero «%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>El fitxer «%1» ja existeix. Vols substituir-lo?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
</context>
<context>
    <name>TFHoja</name>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Elige al menos un tipo de ejercicio.</source>
        <translation>Tria almenys un tipus d&apos;exercici.</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja.</source>
        <translation>No es pot fer el full.</translation>
    </message>
    <message>
        <source>hoja-de-ejercicios-%1.pdf</source>
        <translation>full-d-exercicis-%1.pdf</translation>
    </message>
    <message>
        <source>Ejercicios tuyos</source>
        <translation>Exercicis teus</translation>
    </message>
    <message>
        <source>Ejercicios tuyos: ninguno (se escriben en «Practicar», con «Escribir un ejercicio»).</source>
        <translation>Exercicis teus: cap (s&apos;escriuen a «Practica», amb «Escriu un exercici»).</translation>
    </message>
    <message>
        <source>Ejercicios tuyos: %1, al principio de cada versión.</source>
        <translation>Exercicis teus: %1, al començament de cada versió.</translation>
    </message>
    <message>
        <source>Pide al menos un ejercicio.</source>
        <translation>Demana almenys un exercici.</translation>
    </message>
</context>
<context>
    <name>TFInforme</name>
    <message>
        <source>progreso-%1</source>
        <translation>progrés-%1</translation>
    </message>
    <message>
        <source>Progreso en «Practicar»: %1</source>
        <translation>Progrés en «Practicar»: %1</translation>
    </message>
</context>
<context>
    <name>TFPractica</name>
    <message>
        <source>Progreso</source>
        <translation>Progrés</translation>
    </message>
    <message>
        <source>Progreso en «%1»: %2.</source>
        <translation>Progrés en «%1»: %2.</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Resultat de la comprovació</translation>
    </message>
    <message>
        <source>Nuevo ejercicio</source>
        <translation>Exercici nou</translation>
    </message>
    <message>
        <source>Usar la serie</source>
        <translation>Usa la sèrie</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>No hay más pasos: escribe tu respuesta o mira la solución.</source>
        <translation>No hi ha més passos: escriu la resposta o mira la solució.</translation>
    </message>
    <message>
        <source>Puntuación</source>
        <translation>Puntuació</translation>
    </message>
    <message>
        <source>No se puede guardar el progreso en «%1»: %2. Se volverá a intentar con el próximo ejercicio.</source>
        <translation>No es pot desar el progrés a «%1»: %2. Es tornarà a provar amb el pròxim exercici.</translation>
    </message>
    <message>
        <source>No se puede guardar el progreso en «%1»: %2.</source>
        <translation>No es pot desar el progrés a «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TFProced</name>
    <message>
        <source>Tamaño del texto: %1</source>
        <translation>Mida del text: %1</translation>
    </message>
    <message>
        <source>procedimiento-%1.pdf</source>
        <translation>procediment-%1.pdf</translation>
    </message>
    <message>
        <source>procedimiento.pdf</source>
        <translation>procediment.pdf</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Procediment</translation>
    </message>
</context>
<context>
    <name>TFProgreso</name>
    <message>
        <source>Se guarda solo en este ordenador, en «%1»; no se envía a ninguna parte.</source>
        <translation>Només es desa en aquest ordinador, a «%1»; no s&apos;envia enlloc.</translation>
    </message>
    <message>
        <source>Reiniciar progreso</source>
        <translation>Reinicia el progrés</translation>
    </message>
    <message>
        <source>¿Borrar el progreso guardado de todos los tipos de ejercicio? No se puede deshacer.</source>
        <translation>Vols esborrar el progrés desat de tots els tipus d&apos;exercici? No es pot desfer.</translation>
    </message>
</context>
<context>
    <name>TFPropio</name>
    <message>
        <source>&amp;Número:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Números:</source>
        <translation>&amp;Nombres:</translation>
    </message>
    <message>
        <source>&amp;Cifras en base %1:</source>
        <translation>&amp;Xifres en base %1:</translation>
    </message>
    <message>
        <source>&amp;Operación:</source>
        <translation>&amp;Operació:</translation>
    </message>
    <message>
        <source>&amp;Cantidades:</source>
        <translation>&amp;Quantitats:</translation>
    </message>
    <message>
        <source>Por ejemplo, %1</source>
        <translation>Per exemple, %1</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>Añadido a la hoja de ejercicios, al principio de cada versión (ejercicios tuyos: %1).</source>
        <translation>Afegit al full d&apos;exercicis, al començament de cada versió (exercicis teus: %1).</translation>
    </message>
    <message>
        <source>E&amp;nteros:</source>
        <translation>E&amp;nters:</translation>
    </message>
</context>
<context>
    <name>TFProyectar</name>
    <message>
        <source>→ o Espacio: la línea siguiente · ←: quitarla · Inicio, Fin: ninguna, todas · + −: tamaño · Esc: salir</source>
        <translation>→ o Espai: la línia següent · ←: treure-la · Inici, Fi: cap, totes · + −: mida · Esc: sortir</translation>
    </message>
    <message>
        <source>Línea %1 de %2</source>
        <translation>Línia %1 de %2</translation>
    </message>
</context>
<context>
    <name>TFedTools</name>
    <message>
        <source>Todos los ficheros (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
</context>
<context>
    <name>TFprin</name>
    <message>
        <source>Operaciones con números enteros</source>
        <translation>Operacions amb nombres enters</translation>
    </message>
    <message>
        <source>Ficheros de texto (*.txt);;Todos (*.*)</source>
        <translation>Fitxers de text (*.txt);;Tots (*.*)</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>La utilidad «%1» no tiene fichero.</source>
        <translation>L&apos;eina «%1» no té fitxer.</translation>
    </message>
    <message>
        <source>Los parámetros tienen unas comillas sin cerrar.</source>
        <translation>Els paràmetres tenen unes cometes sense tancar.</translation>
    </message>
    <message>
        <source>No existe el directorio de trabajo %1.</source>
        <translation>No existeix el directori de treball %1.</translation>
    </message>
    <message>
        <source>No se encuentra el fichero.</source>
        <translation>No es troba el fitxer.</translation>
    </message>
    <message>
        <source>Más utilidades (%1 a %2)</source>
        <translation>Més eines (%1 a %2)</translation>
    </message>
    <message>
        <source>Utilidades %1 a %2</source>
        <translation>Eines %1 a %2</translation>
    </message>
</context>
<context>
    <name>bases</name>
    <message>
        <source>Se divide entre %1 una y otra vez, hasta que el cociente sea 0:</source>
        <extracomment>%1 is the base</extracomment>
        <translation>Es divideix per %1 una vegada i una altra, fins que el quocient sigui 0:</translation>
    </message>
    <message>
        <source>Dividendo</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Cociente</source>
        <translation>Quocient</translation>
    </message>
    <message>
        <source>Resto</source>
        <translation>Residu</translation>
    </message>
    <message>
        <source>Las cifras son los restos, leídos del último al primero: %1 en base %2 es %3.</source>
        <extracomment>%1 is the number, %2 the base, %3 its digits in that base</extracomment>
        <translation>Les xifres són els residus, llegits de l&apos;últim al primer: %1 en base %2 és %3.</translation>
    </message>
    <message>
        <source>Comprobación: %1</source>
        <extracomment>%1 is the digits&apos; values added up: &quot;1·2³ + 1·2¹ = 8 + 2 = 10&quot;</extracomment>
        <translation>Comprovació: %1</translation>
    </message>
    <message>
        <source>%1 en base %2</source>
        <extracomment>%1 is the number, %2 the base</extracomment>
        <translation>%1 en base %2</translation>
    </message>
    <message>
        <source>%1 en base %2 a base 10</source>
        <extracomment>%1 is the digits, %2 their base</extracomment>
        <translation>%1 en base %2 a base 10</translation>
    </message>
    <message>
        <source>Cada dígito se multiplica por la potencia de %1 que le toca según su lugar, empezando por la derecha con %1⁰ = 1, y se suma:</source>
        <extracomment>%1 is the base</extracomment>
        <translation>Cada dígit es multiplica per la potència de %1 que li correspon segons el seu lloc, començant per la dreta amb %1⁰ = 1, i es fa la suma:</translation>
    </message>
    <message>
        <source>%1 vale %2</source>
        <extracomment>%1 is a digit written with a letter, %2 its value: &quot;A vale 10&quot;</extracomment>
        <translation>%1 val %2</translation>
    </message>
    <message>
        <source>En base %1, %2.</source>
        <extracomment>%1 is the base, %2 the values of its letters: &quot;A vale 10 y F vale 15&quot;</extracomment>
        <translation>En base %1, %2.</translation>
    </message>
    <message>
        <source>De base 2 a base 8 y a base 16, agrupando cifras</source>
        <translation>De base 2 a base 8 i a base 16, agrupant xifres</translation>
    </message>
    <message>
        <source>De base 2 a base %1, agrupando cifras</source>
        <extracomment>%1 is 8 or 16</extracomment>
        <translation>De base 2 a base %1, agrupant xifres</translation>
    </message>
    <message>
        <source>Las cifras de %1 en base 2 se agrupan desde la derecha; el grupo de la izquierda se completa con ceros si le faltan cifras.</source>
        <extracomment>%1 is the number&apos;s digits in base 2</extracomment>
        <translation>Les xifres de %1 en base 2 s&apos;agrupen des de la dreta; el grup de l&apos;esquerra es completa amb zeros si li falten xifres.</translation>
    </message>
    <message>
        <source>Como %1 = %2, cada grupo de %3 cifras binarias da una cifra en base %1:</source>
        <extracomment>%1 is 8 or 16, %2 the same as a power of 2 (&quot;2³&quot;), %3 how many binary digits make a group</extracomment>
        <translation>Com que %1 = %2, cada grup de %3 xifres binàries dona una xifra en base %1:</translation>
    </message>
    <message>
        <source>%1 en base 2 = %2 en base %3</source>
        <extracomment>%1 is the digits in base 2, %2 the digits in base %3</extracomment>
        <translation>%1 en base 2 = %2 en base %3</translation>
    </message>
</context>
<context>
    <name>combined</name>
    <message>
        <source>un número de %1 cifras</source>
        <extracomment>a very long number named in a sentence; %1 is its number of digits</extracomment>
        <translation>un nombre de %1 xifres</translation>
    </message>
    <message>
        <source>la potencia se escribe como producto</source>
        <translation>la potència s&apos;escriu com a producte</translation>
    </message>
    <message>
        <source>potencias</source>
        <translation>potències</translation>
    </message>
    <message>
        <source>raíces</source>
        <translation>arrels</translation>
    </message>
    <message>
        <source>valor absoluto</source>
        <translation>valor absolut</translation>
    </message>
    <message>
        <source>opuesto</source>
        <translation>oposat</translation>
    </message>
    <message>
        <source>multiplicaciones y divisiones de izquierda a derecha</source>
        <translation>multiplicacions i divisions d&apos;esquerra a dreta</translation>
    </message>
    <message>
        <source>se suman los números del mismo signo</source>
        <translation>se sumen els nombres del mateix signe</translation>
    </message>
    <message>
        <source>sumas y restas de izquierda a derecha</source>
        <translation>sumes i restes d&apos;esquerra a dreta</translation>
    </message>
    <message>
        <source>se quitan los paréntesis de los números</source>
        <translation>es treuen els parèntesis dels nombres</translation>
    </message>
    <message>
        <source>se quitan los paréntesis</source>
        <translation>es treuen els parèntesis</translation>
    </message>
    <message>
        <source>base negativa y exponente par: positivo</source>
        <translation>base negativa i exponent parell: positiu</translation>
    </message>
    <message>
        <source>número par de factores negativos: positivo</source>
        <translation>nombre parell de factors negatius: positiu</translation>
    </message>
    <message>
        <source>base negativa y exponente impar: negativo</source>
        <translation>base negativa i exponent senar: negatiu</translation>
    </message>
    <message>
        <source>número impar de factores negativos: negativo</source>
        <translation>nombre senar de factors negatius: negatiu</translation>
    </message>
    <message>
        <source>el signo menos no forma parte de la base</source>
        <translation>el signe menys no forma part de la base</translation>
    </message>
    <message>
        <source>un menos delante del paréntesis cambia los signos de dentro</source>
        <translation>un menys davant del parèntesi canvia els signes de dins</translation>
    </message>
    <message>
        <source>menos por menos, más</source>
        <translation>menys per menys, més</translation>
    </message>
    <message>
        <source>más por menos, menos</source>
        <translation>més per menys, menys</translation>
    </message>
    <message>
        <source>menos por más, menos</source>
        <translation>menys per més, menys</translation>
    </message>
    <message>
        <source>menos entre menos, más</source>
        <translation>menys dividit per menys, més</translation>
    </message>
    <message>
        <source>más entre menos, menos</source>
        <translation>més dividit per menys, menys</translation>
    </message>
    <message>
        <source>menos entre más, menos</source>
        <translation>menys dividit per més, menys</translation>
    </message>
    <message>
        <source>primero los paréntesis y las barras (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>primer els parèntesis i les barres (%1)</translation>
    </message>
    <message>
        <source>primero dentro de las barras del valor absoluto (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>primer dins de les barres del valor absolut (%1)</translation>
    </message>
    <message>
        <source>primero los paréntesis (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>primer els parèntesis (%1)</translation>
    </message>
    <message>
        <source>Ya es un número entero</source>
        <translation>Ja és un nombre enter</translation>
    </message>
    <message>
        <source>La división %1 : %2 no es exacta: %1 no es múltiplo de %2, y el cociente no es un número entero.</source>
        <extracomment>%1 is the dividend, %2 the divisor</extracomment>
        <translation>La divisió %1 : %2 no és exacta: %1 no és múltiple de %2, i el quocient no és un nombre enter.</translation>
    </message>
    <message>
        <source>Hay que dividir %1 entre 0, y entre 0 no se puede dividir.</source>
        <translation>Cal dividir %1 per 0, i per 0 no es pot dividir.</translation>
    </message>
    <message>
        <source>%1 no es un cuadrado perfecto: su raíz cuadrada no es un número entero.</source>
        <translation>%1 no és un quadrat perfecte: la seva arrel quadrada no és un nombre enter.</translation>
    </message>
    <message>
        <source>Hay que hallar la raíz cuadrada de %1, y un número negativo no tiene raíz cuadrada: ningún número multiplicado por sí mismo da negativo.</source>
        <translation>Cal trobar l&apos;arrel quadrada de %1, i un nombre negatiu no té arrel quadrada: cap nombre multiplicat per ell mateix no dona negatiu.</translation>
    </message>
    <message>
        <source>Hay que calcular 0⁰, y 0⁰ no tiene valor.</source>
        <translation>Cal calcular 0⁰, i 0⁰ no té valor.</translation>
    </message>
    <message>
        <source>Hay una potencia de exponente %1, y aquí los exponentes son números naturales (0, 1, 2…).</source>
        <translation>Hi ha una potència d&apos;exponent %1, i aquí els exponents són nombres naturals (0, 1, 2…).</translation>
    </message>
    <message>
        <source>Un resultado tendría más de %1 cifras: es demasiado grande para escribirlo.</source>
        <extracomment>%1 is the largest number of digits allowed</extracomment>
        <translation>Un resultat tindria més de %1 xifres: és massa gran per escriure&apos;l.</translation>
    </message>
    <message>
        <source>Una línea del cálculo tendría más de %1 cifras: es demasiado larga para escribirla paso a paso.</source>
        <extracomment>%1 is the largest number of digits allowed in a line</extracomment>
        <translation>Una línia del càlcul tindria més de %1 xifres: és massa llarga per escriure-la pas a pas.</translation>
    </message>
    <message>
        <source>Al principio</source>
        <extracomment>begins a sentence on where reading stopped: &quot;Al principio hay «x»…&quot;</extracomment>
        <translation>Al principi</translation>
    </message>
    <message>
        <source>Después de «%1»</source>
        <extracomment>begins a sentence on where reading stopped; %1 is what was read before</extracomment>
        <translation>Després de «%1»</translation>
    </message>
    <message>
        <source>%1 hay dos signos seguidos: el segundo va entre paréntesis con su número, como en %2.</source>
        <extracomment>%1 is where reading stopped, %2 an example such as «3 + (−2)»</extracomment>
        <translation>%1 hi ha dos signes seguits: el segon va entre parèntesis amb el seu nombre, com en %2.</translation>
    </message>
    <message>
        <source>Escribe una operación, por ejemplo 14 + (3 − 5) · 6 − 2 · (−5).</source>
        <translation>Escriu una operació, per exemple 14 + (3 − 5) · 6 − 2 · (−5).</translation>
    </message>
    <message>
        <source>%1 hay «%2», que no es parte de una operación: escribe números enteros, los signos + − · : ^, paréntesis, |…|, √ y op(…).</source>
        <extracomment>%1 is where reading stopped (&quot;Al principio&quot;, &quot;Después de «2 + »&quot;), %2 what was found there</extracomment>
        <translation>%1 hi ha «%2», que no és part d&apos;una operació: escriu nombres enters, els signes + − · : ^, parèntesis, |…|, √ i op(…).</translation>
    </message>
    <message>
        <source>%1 hay «%2»: aquí solo hay números enteros, sin decimales; los miles se separan con un espacio (12 345).</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 hi ha «%2»: aquí només hi ha nombres enters, sense decimals; els milers se separen amb un punt o amb un espai (12.345).</translation>
    </message>
    <message>
        <source>La operación acaba en «%1»: falta un número al final.</source>
        <extracomment>%1 is the end of what was written</extracomment>
        <translation>L&apos;operació acaba en «%1»: falta un nombre al final.</translation>
    </message>
    <message>
        <source>%1 falta un número antes de «%2».</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 falta un nombre abans de «%2».</translation>
    </message>
    <message>
        <source>%1 falta una operación (+, −, · o :) antes de «%2».</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 falta una operació (+, −, · o :) abans de «%2».</translation>
    </message>
    <message>
        <source>%1 se abre «%2» y no se cierra: falta la otra barra |.</source>
        <extracomment>%1 is where reading stopped, %2 the bar | left open</extracomment>
        <translation>%1 s&apos;obre «%2» i no es tanca: falta l&apos;altra barra |.</translation>
    </message>
    <message>
        <source>%1 se abre «%2» y no se cierra: falta su cierre.</source>
        <extracomment>%1 is where reading stopped, %2 the bracket left open</extracomment>
        <translation>%1 s&apos;obre «%2» i no es tanca: falta el seu tancament.</translation>
    </message>
    <message>
        <source>%1 sobra «%2»: no hay nada abierto que cerrar.</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 sobra «%2»: no hi ha res obert per tancar.</translation>
    </message>
    <message>
        <source>%1 hay «%2», que no cierra lo que está abierto: ( se cierra con ), [ con ], { con } y | con |.</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 hi ha «%2», que no tanca el que està obert: ( es tanca amb ), [ amb ], { amb } i | amb |.</translation>
    </message>
    <message>
        <source>%1 hay «%2» sin nada dentro.</source>
        <extracomment>%1 is where reading stopped, %2 the brackets found empty</extracomment>
        <translation>%1 hi ha «%2» sense res a dins.</translation>
    </message>
    <message>
        <source>%1 hay un exponente negativo: aquí los exponentes son números naturales.</source>
        <extracomment>%1 is where reading stopped</extracomment>
        <translation>%1 hi ha un exponent negatiu: aquí els exponents són nombres naturals.</translation>
    </message>
    <message>
        <source>El opuesto se escribe con paréntesis, como op(−5).</source>
        <translation>L&apos;oposat s&apos;escriu amb parèntesis, com ara op(−5).</translation>
    </message>
    <message>
        <source>Hay un número de más de %1 cifras.</source>
        <extracomment>%1 is the largest number of digits allowed</extracomment>
        <translation>Hi ha un nombre de més de %1 xifres.</translation>
    </message>
    <message>
        <source>Hay demasiados paréntesis unos dentro de otros.</source>
        <translation>Hi ha massa parèntesis uns dins d&apos;altres.</translation>
    </message>
    <message>
        <source>%1 unidad</source>
        <extracomment>a distance on the number line; %1 is 1</extracomment>
        <translation>%1 unitat</translation>
    </message>
    <message>
        <source>%1 unidades</source>
        <extracomment>a distance on the number line; %1 is the number of units</extracomment>
        <translation>%1 unitats</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se avanza %3 unidad hacia la derecha y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 is 1, %4 where it ends</extracomment>
        <translation>%1 a la recta numèrica: des de %2 s&apos;avança %3 unitat cap a la dreta i s&apos;arriba a %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se avanzan %3 unidades hacia la derecha y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 how many units it goes right, %4 where it ends</extracomment>
        <translation>%1 a la recta numèrica: des de %2 s&apos;avancen %3 unitats cap a la dreta i s&apos;arriba a %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se retrocede %3 unidad hacia la izquierda y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 is 1, %4 where it ends</extracomment>
        <translation>%1 a la recta numèrica: des de %2 es retrocedeix %3 unitat cap a l&apos;esquerra i s&apos;arriba a %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se retroceden %3 unidades hacia la izquierda y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 how many units it goes left, %4 where it ends</extracomment>
        <translation>%1 a la recta numèrica: des de %2 es retrocedeixen %3 unitats cap a l&apos;esquerra i s&apos;arriba a %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de %2 a 0 hay %3 unidad; el valor absoluto es esa distancia, %3.</source>
        <extracomment>%1 is the absolute value as written, %2 the number inside, %3 is 1</extracomment>
        <translation>%1 a la recta numèrica: de %2 a 0 hi ha %3 unitat; el valor absolut és aquesta distància, %3.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de %2 a 0 hay %3 unidades; el valor absoluto es esa distancia, %3.</source>
        <extracomment>%1 is the absolute value as written, %2 the number inside, %3 its distance to 0</extracomment>
        <translation>%1 a la recta numèrica: de %2 a 0 hi ha %3 unitats; el valor absolut és aquesta distància, %3.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: 0 es su propio opuesto: está en el 0.</source>
        <extracomment>%1 is op(0)</extracomment>
        <translation>%1 a la recta numèrica: 0 és el seu propi oposat: és al 0.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: %2 y su opuesto, %3, están a la misma distancia de 0 (%4), uno a cada lado.</source>
        <extracomment>%1 is the opposite as written, %2 the number, %3 its opposite, %4 their distance to 0 (&quot;4 unidades&quot;)</extracomment>
        <translation>%1 a la recta numèrica: %2 i el seu oposat, %3, són a la mateixa distància de 0 (%4), un a cada costat.</translation>
    </message>
    <message>
        <source>No se puede leer la operación. %1</source>
        <extracomment>%1 says why, in a sentence</extracomment>
        <translation>No es pot llegir l&apos;operació. %1</translation>
    </message>
    <message>
        <source>%1 no se puede calcular paso a paso con números enteros. %2</source>
        <extracomment>%1 is the operation, %2 says why, in a sentence</extracomment>
        <translation>%1 no es pot calcular pas a pas amb nombres enters. %2</translation>
    </message>
    <message>
        <source>Otra forma: quitando primero los paréntesis</source>
        <translation>Una altra manera: traient primer els parèntesis</translation>
    </message>
    <message>
        <source>En la recta numérica: parte de %1 y avanza %2 hacia la derecha.</source>
        <extracomment>%1 is where to start, %2 how far to go (&quot;4 unidades&quot;)</extracomment>
        <translation>A la recta numèrica: parteix de %1 i avança %2 cap a la dreta.</translation>
    </message>
    <message>
        <source>En la recta numérica: parte de %1 y retrocede %2 hacia la izquierda.</source>
        <extracomment>%1 is where to start, %2 how far to go (&quot;4 unidades&quot;)</extracomment>
        <translation>A la recta numèrica: parteix de %1 i retrocedeix %2 cap a l&apos;esquerra.</translation>
    </message>
    <message>
        <source>En la recta numérica, |%1| es la distancia de %1 al 0.</source>
        <translation>A la recta numèrica, |%1| és la distància de %1 al 0.</translation>
    </message>
    <message>
        <source>En la recta numérica, el opuesto de %1 está al otro lado del 0, a la misma distancia.</source>
        <translation>A la recta numèrica, l&apos;oposat de %1 és a l&apos;altre costat del 0, a la mateixa distància.</translation>
    </message>
    <message>
        <source>Último paso: %1.</source>
        <extracomment>%1 is what the last step does, as in the reasons of the working</extracomment>
        <translation>Últim pas: %1.</translation>
    </message>
    <message>
        <source>Operaciones combinadas</source>
        <translation>Operacions combinades</translation>
    </message>
    <message>
        <source>En la recta numérica</source>
        <translation>A la recta numèrica</translation>
    </message>
    <message>
        <source>La calculadora da %1.</source>
        <extracomment>%1 is the value the calculator shows</extracomment>
        <translation>La calculadora dona %1.</translation>
    </message>
    <message>
        <source>Lee la operación como %1, que vale %2.</source>
        <extracomment>%1 is the operation as the calculator reads it, %2 its value</extracomment>
        <translation>Llegeix l&apos;operació com a %1, que val %2.</translation>
    </message>
    <message>
        <source>Calcula con decimales.</source>
        <translation>Calcula amb decimals.</translation>
    </message>
    <message>
        <source>Calcula con decimales, y lee la operación como %1.</source>
        <extracomment>%1 is the operation as the calculator reads it</extracomment>
        <translation>Calcula amb decimals, i llegeix l&apos;operació com a %1.</translation>
    </message>
    <message>
        <source>En clase, con la jerarquía de las operaciones, se lee %1, que vale %2.</source>
        <extracomment>%1 is the operation as read at school, %2 its value</extracomment>
        <translation>A classe, amb la jerarquia de les operacions, es llegeix %1, que val %2.</translation>
    </message>
    <message>
        <source>Paso a paso con números enteros no se puede calcular.</source>
        <translation>Pas a pas amb nombres enters no es pot calcular.</translation>
    </message>
</context>
<context>
    <name>divisors</name>
    <message>
        <source>El número de divisores sale de los exponentes de %1 = %2: se suma 1 a cada exponente y se multiplica.</source>
        <extracomment>%1 is the number, %2 its factorisation with every exponent written: &quot;2² · 3¹&quot;</extracomment>
        <translation>El nombre de divisors surt dels exponents de %1 = %2: se suma 1 a cada exponent i es multiplica.</translation>
    </message>
    <message>
        <source>%1 = %2 divisores</source>
        <extracomment>%1 is the count worked out, &quot;(2 + 1) · (1 + 1) = 3 · 2&quot;, %2 how many divisors there are</extracomment>
        <translation>%1 = %2 divisors</translation>
    </message>
    <message>
        <source>Van por parejas cuyo producto es %1: %2.</source>
        <extracomment>%1 is the number, %2 the pairs: &quot;1 · 12, 2 · 6 y 3 · 4&quot;</extracomment>
        <translation>Van per parelles el producte de les quals és %1: %2.</translation>
    </message>
    <message>
        <source>Van por parejas cuyo producto es %1. Se buscan probando desde 1 hasta %2:</source>
        <extracomment>%1 is the number, %2 its square root: &quot;√12, que está entre 3 y 4&quot; or &quot;√16 = 4&quot;</extracomment>
        <translation>Van per parelles el producte de les quals és %1. Es busquen provant des d&apos;1 fins a %2:</translation>
    </message>
    <message>
        <source>Divisores de %1</source>
        <translation>Divisors de %1</translation>
    </message>
    <message>
        <source>1 tiene un solo divisor: él mismo.</source>
        <translation>1 té un sol divisor: ell mateix.</translation>
    </message>
    <message>
        <source>%1 es primo: solo tiene dos divisores, 1 y él mismo.</source>
        <translation>%1 és primer: només té dos divisors, 1 i ell mateix.</translation>
    </message>
    <message>
        <source>Son demasiados para escribirlos todos aquí.</source>
        <translation>Són massa per escriure&apos;ls tots aquí.</translation>
    </message>
    <message>
        <source>Todo número distinto de 0 es divisor de 0 (0 = n · 0): 0 tiene infinitos divisores.</source>
        <translation>Tot nombre diferent de 0 és divisor de 0 (0 = n · 0): 0 té infinits divisors.</translation>
    </message>
    <message>
        <source>Múltiplos de %1</source>
        <translation>Múltiples de %1</translation>
    </message>
    <message>
        <source>El único múltiplo de 0 es 0: 0 · n = 0 para cualquier n.</source>
        <translation>L&apos;únic múltiple de 0 és 0: 0 · n = 0 per a qualsevol n.</translation>
    </message>
    <message>
        <source>Se obtienen multiplicando %1 por 0, 1, 2, 3…, y no se acaban nunca. Los primeros:</source>
        <translation>S&apos;obtenen multiplicant %1 per 0, 1, 2, 3…, i no s&apos;acaben mai. Els primers múltiples:</translation>
    </message>
</context>
<context>
    <name>factorial</name>
    <message>
        <source>Termina en 1 cero: cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos.</source>
        <translation>Acaba en 1 zero: cada 0 surt d&apos;un 5 i un 2 dels factors, i hi ha més dosos que cincs.</translation>
    </message>
    <message>
        <source>Termina en %1 ceros: cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos.</source>
        <extracomment>%1 is how many zeros N! ends in</extracomment>
        <translation>Acaba en %1 zeros: cada 0 surt d&apos;un 5 i un 2 dels factors, i hi ha més dosos que cincs.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Es compten els cincs. ⌊%1/5⌋, la part entera de %1 : 5, compta els múltiples de 5 fins a %1.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1; ⌊%1/25⌋ cuenta los múltiplos de 25, que aportan un segundo 5.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Es compten els cincs. ⌊%1/5⌋, la part entera de %1 : 5, compta els múltiples de 5 fins a %1; ⌊%1/25⌋ compta els múltiples de 25, que aporten un segon 5.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1; ⌊%1/25⌋ cuenta los múltiplos de 25, que aportan un segundo 5; y así con las demás potencias de 5.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Es compten els cincs. ⌊%1/5⌋, la part entera de %1 : 5, compta els múltiples de 5 fins a %1; ⌊%1/25⌋ compta els múltiples de 25, que aporten un segon 5; i així amb les altres potències de 5.</translation>
    </message>
    <message>
        <source>%1! exacto</source>
        <extracomment>%1 is the number whose factorial is shown</extracomment>
        <translation>%1! exacte</translation>
    </message>
    <message>
        <source>El valor exacto se muestra hasta 1000!; %1! tiene todavía más cifras.</source>
        <translation>El valor exacte es mostra fins a 1000!; %1! té encara més xifres.</translation>
    </message>
    <message>
        <source>Tiene %1 cifra.</source>
        <translation>Té %1 xifra.</translation>
    </message>
    <message>
        <source>Tiene %1 cifras.</source>
        <translation>Té %1 xifres.</translation>
    </message>
    <message>
        <source>No termina en 0: entre sus factores no hay ningún 5.</source>
        <translation>No acaba en 0: entre els seus factors no hi ha cap 5.</translation>
    </message>
</context>
<context>
    <name>factorisation</name>
    <message>
        <source> ni </source>
        <extracomment>joins the last two of a list of numbers after a negative: &quot;no es divisible entre 2, 3 ni 5&quot;; keep the spaces</extracomment>
        <translation> ni </translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): no es divisible entre %3, así que %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √97, que está entre 9 y 10&quot;, %2 the number, %3 the primes tried: &quot;2, 3, 5 ni 7&quot;</extracomment>
        <translation>N&apos;hi ha prou de provar els %1 (si %2 = a · b, un dels dos factors no passa de √%2): no és divisible per %3, així que %2 és primer.</translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): ninguno de los %3 primos hasta %4 (%5) lo divide, así que %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √9973, que está entre 99 y 100&quot;, %2 the number, %3 how many primes were tried, %4 the largest whole number below the root, %5 the primes shortened: &quot;2, 3, 5, …, 97&quot;</extracomment>
        <translation>N&apos;hi ha prou de provar els %1 (si %2 = a · b, un dels dos factors no passa de √%2): cap dels %3 primers fins a %4 (%5) no el divideix, així que %2 és primer.</translation>
    </message>
    <message>
        <source>División</source>
        <translation>Divisió</translation>
    </message>
    <message>
        <source>Cociente</source>
        <translation>Quocient</translation>
    </message>
    <message>
        <source>Resto</source>
        <translation>Residu</translation>
    </message>
    <message>
        <source>Y así hasta el %1: %2 divisiones en total.</source>
        <extracomment>%1 is the last prime tried, %2 how many divisions there are</extracomment>
        <translation>I així fins al %1: %2 divisions en total.</translation>
    </message>
    <message>
        <source>termina en %1, cifra par</source>
        <extracomment>%1 is the last digit</extracomment>
        <translation>acaba en %1, xifra parella</translation>
    </message>
    <message>
        <source>termina en %1</source>
        <extracomment>%1 is the last digit, 5 or 0</extracomment>
        <translation>acaba en %1</translation>
    </message>
    <message>
        <source>%1 = %2, múltiplo de 3</source>
        <extracomment>%1 is the digits added, &quot;4 + 5&quot;, %2 their sum</extracomment>
        <translation>%1 = %2, múltiple de 3</translation>
    </message>
    <message>
        <source>%1 − %2 = %3, múltiplo de 11</source>
        <extracomment>%1 and %2 are the alternate digits added, &quot;(1 + 3) − 4&quot;, %3 the difference</extracomment>
        <translation>%1 − %2 = %3, múltiple d&apos;11</translation>
    </message>
    <message>
        <source>%1, exacta</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 7 = 13&quot;</extracomment>
        <translation>%1, exacta</translation>
    </message>
    <message>
        <source>es primo</source>
        <translation>és primer</translation>
    </message>
    <message>
        <source>es primo: ningún primo hasta %1 lo divide</source>
        <extracomment>%1 is the largest whole number below the root</extracomment>
        <translation>és primer: cap primer fins a %1 no el divideix</translation>
    </message>
    <message>
        <source>¿Es primo %1?</source>
        <translation>%1 és primer?</translation>
    </message>
    <message>
        <source>Solo habría que probar %1, y no hay ninguno: %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √3, que está entre 1 y 2&quot;, %2 the number</extracomment>
        <translation>Només caldria provar els %1, i no n&apos;hi ha cap: %2 és primer.</translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): %3.</source>
        <extracomment>%1 is &quot;los primos hasta √97, que está entre 9 y 10&quot;, %2 the number, %3 the primes: &quot;2, 3, 5 y 7&quot;</extracomment>
        <translation>N&apos;hi ha prou de provar els %1 (si %2 = a · b, un dels dos factors no passa de √%2): %3.</translation>
    </message>
    <message>
        <source>%1 no es primo: %2 lo divide.</source>
        <extracomment>%1 is the number, %2 a prime that divides it</extracomment>
        <translation>%1 no és primer: %2 el divideix.</translation>
    </message>
    <message>
        <source>Ningún primo hasta √%1 lo divide: %1 es primo.</source>
        <translation>Cap primer fins a √%1 no el divideix: %1 és primer.</translation>
    </message>
    <message>
        <source>Descomposición en factores primos de %1</source>
        <translation>Descomposició en factors primers de %1</translation>
    </message>
    <message>
        <source>0 no tiene descomposición en factores primos: es múltiplo de todos los números (0 = 0 · n para cualquier n).</source>
        <translation>0 no té descomposició en factors primers: és múltiple de tots els nombres (0 = 0 · n per a qualsevol n).</translation>
    </message>
    <message>
        <source>1 no tiene factores primos: no es primo ni compuesto, y no se descompone.</source>
        <translation>1 no té factors primers: no és primer ni compost, i no es descompon.</translation>
    </message>
    <message>
        <source>%1 es primo: solo es divisible entre 1 y entre él mismo.</source>
        <translation>%1 és primer: només és divisible per 1 i per ell mateix.</translation>
    </message>
    <message>
        <source>Se divide entre el menor primo que lo divide, y se sigue con el cociente hasta llegar a 1. A la derecha, por qué es divisible:</source>
        <translation>Es divideix pel primer més petit que el divideix, i se segueix amb el quocient fins a arribar a 1. A la dreta, per què és divisible:</translation>
    </message>
    <message>
        <source>Árbol de factores de %1</source>
        <translation>Arbre de factors de %1</translation>
    </message>
    <message>
        <source>0 no tiene árbol de factores: no se descompone en factores primos.</source>
        <translation>0 no té arbre de factors: no es descompon en factors primers.</translation>
    </message>
    <message>
        <source>%1 no tiene árbol de factores: no tiene factores primos.</source>
        <translation>%1 no té arbre de factors: no té factors primers.</translation>
    </message>
    <message>
        <source>%1 es primo: su árbol es él solo, en un círculo.</source>
        <translation>%1 és primer: el seu arbre és ell sol, en un cercle.</translation>
    </message>
    <message>
        <source>Cada número se parte en su menor factor primo y el cociente; los primos, en un círculo.</source>
        <translation>Cada nombre es parteix en el seu factor primer més petit i el quocient; els primers, en un cercle.</translation>
    </message>
</context>
<context>
    <name>groups</name>
    <message>
        <source>m.c.d. de %1</source>
        <extracomment>%1 names many numbers: &quot;los 20 números&quot;</extracomment>
        <translation>m.c.d. de %1</translation>
    </message>
    <message>
        <source>m.c.m. de %1</source>
        <extracomment>%1 names many numbers: &quot;los 20 números&quot;</extracomment>
        <translation>m.c.m. de %1</translation>
    </message>
    <message>
        <source>m.c.d. y m.c.m. de %1</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>m.c.d. i m.c.m. de %1</translation>
    </message>
    <message>
        <source>Se descompone cada número en factores primos y se anotan los exponentes de cada primo:</source>
        <translation>Es descompon cada nombre en factors primers i s&apos;anoten els exponents de cada primer:</translation>
    </message>
    <message>
        <source>0 no se descompone: es múltiplo de todos los números, así que no cambia el m.c.d.; y el m.c.m. es 0, porque el único múltiplo de 0 es 0.</source>
        <translation>0 no es descompon: és múltiple de tots els nombres, així que no canvia el m.c.d.; i el m.c.m. és 0, perquè l&apos;únic múltiple de 0 és 0.</translation>
    </message>
    <message>
        <source>1 no tiene ningún factor primo.</source>
        <translation>1 no té cap factor primer.</translation>
    </message>
    <message>
        <source>1 no tiene ningún factor primo: todos sus exponentes son 0.</source>
        <translation>1 no té cap factor primer: tots els seus exponents són 0.</translation>
    </message>
    <message>
        <source>m.c.d. = factores comunes con el menor exponente = 1 (no hay factores comunes)</source>
        <translation>m.c.d. = factors comuns amb el menor exponent = 1 (no hi ha factors comuns)</translation>
    </message>
    <message>
        <source>m.c.d. = factores comunes con el menor exponente = %1</source>
        <extracomment>%1 is the product of the common primes and its value: &quot;2 · 3 = 6&quot;</extracomment>
        <translation>m.c.d. = factors comuns amb el menor exponent = %1</translation>
    </message>
    <message>
        <source>m.c.m. = 0, porque 0 está entre los números</source>
        <translation>m.c.m. = 0, perquè 0 és entre els nombres</translation>
    </message>
    <message>
        <source>m.c.m. = factores comunes y no comunes con el mayor exponente = %1</source>
        <extracomment>%1 is the product of all the primes and its value: &quot;2² · 3² · 5 = 180&quot;</extracomment>
        <translation>m.c.m. = factors comuns i no comuns amb el major exponent = %1</translation>
    </message>
    <message>
        <source>Descomposición simultánea de %1</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>Descomposició simultània de %1</translation>
    </message>
    <message>
        <source>Se dividen todos a la vez entre el menor primo que divida a alguno; los que no son divisibles se copian debajo tal cual. Se sigue hasta que todos sean 1:</source>
        <translation>Es divideixen tots alhora pel primer més petit que en divideixi algun; els que no són divisibles es copien a sota tal com són. Se segueix fins que tots siguin 1:</translation>
    </message>
    <message>
        <source>divide a todos</source>
        <extracomment>beside a prime of the ladder that divides every number</extracomment>
        <translation>divideix tots</translation>
    </message>
    <message>
        <source>m.c.d. = producto de los primos que dividen a todos = 1 (ninguno divide a todos)</source>
        <translation>m.c.d. = producte dels primers que divideixen tots = 1 (cap no els divideix tots)</translation>
    </message>
    <message>
        <source>m.c.d. = producto de los primos que dividen a todos = %1</source>
        <extracomment>%1 is the product of the primes and its value: &quot;2 · 3 = 6&quot;</extracomment>
        <translation>m.c.d. = producte dels primers que divideixen tots = %1</translation>
    </message>
    <message>
        <source>m.c.m. = producto de todos los primos de la derecha = %1</source>
        <extracomment>%1 is the product of the primes and its value: &quot;2² · 3² · 5 = 180&quot;</extracomment>
        <translation>m.c.m. = producte de tots els primers de la dreta = %1</translation>
    </message>
    <message>
        <source>%1 = %2: todo número divide a 0</source>
        <extracomment>%1 is &quot;m.c.d.(a, 0)&quot;, %2 is a</extracomment>
        <translation>%1 = %2: tot nombre divideix 0</translation>
    </message>
    <message>
        <source>El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. de %1 es 1. No hace falta seguir dividiendo.</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>El m.c.d. ja és 1, i 1 divideix tots els nombres: el m.c.d. de %1 és 1. No cal continuar dividint.</translation>
    </message>
    <message>
        <source>m.c.m. a partir del m.c.d.</source>
        <translation>m.c.m. a partir del m.c.d.</translation>
    </message>
    <message>
        <source>m.c.m.(a, b) = a · b : m.c.d.(a, b); con más de dos números se va de dos en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c).</source>
        <translation>m.c.m.(a, b) = a · b : m.c.d.(a, b); amb més de dos nombres es va de dos en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c).</translation>
    </message>
    <message>
        <source>m.c.m.(a, b) = a · b : m.c.d.(a, b).</source>
        <translation>m.c.m.(a, b) = a · b : m.c.d.(a, b).</translation>
    </message>
    <message>
        <source>%1 = 0: el único múltiplo de 0 es 0</source>
        <extracomment>%1 is &quot;m.c.m.(a, 0)&quot;</extracomment>
        <translation>%1 = 0: l&apos;únic múltiple de 0 és 0</translation>
    </message>
    <message>
        <source>Con un 0 entre los números, el m.c.m. es 0.</source>
        <translation>Amb un 0 entre els nombres, el m.c.m. és 0.</translation>
    </message>
    <message>
        <source>m.c.d. de %1 por el algoritmo de Euclides</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>m.c.d. de %1 per l&apos;algorisme d&apos;Euclides</translation>
    </message>
    <message>
        <source>Se divide el mayor entre el menor; luego, el divisor entre el resto, hasta que el resto sea 0. El último divisor es el m.c.d.</source>
        <translation>Es divideix el més gran pel més petit; després, el divisor pel residu, fins que el residu sigui 0. L&apos;últim divisor és el m.c.d.</translation>
    </message>
    <message>
        <source>Con más de dos números se va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c).</source>
        <translation>Amb més de dos nombres es va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c).</translation>
    </message>
    <message>
        <source>Primos entre sí</source>
        <translation>Primers entre si</translation>
    </message>
    <message>
        <source>Los %1 números son primos entre sí: su m.c.d. es 1, ningún primo divide a todos.</source>
        <extracomment>%1 is how many numbers there are</extracomment>
        <translation>Els %1 nombres són primers entre si: el seu m.c.d. és 1, cap primer no els divideix tots.</translation>
    </message>
    <message>
        <source>%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a los dos.</source>
        <extracomment>%1 names the two numbers: &quot;12 y 25&quot;</extracomment>
        <translation>%1 són primers entre si: el seu m.c.d. és 1, cap primer no els divideix tots dos.</translation>
    </message>
    <message>
        <source>%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a todos.</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;</extracomment>
        <translation>%1 són primers entre si: el seu m.c.d. és 1, cap primer no els divideix tots.</translation>
    </message>
    <message>
        <source>No lo son de dos en dos: %1 = %2.</source>
        <extracomment>%1 is &quot;m.c.d.(a, b)&quot;, %2 its value</extracomment>
        <translation>No ho són de dos en dos: %1 = %2.</translation>
    </message>
    <message>
        <source>Además lo son de dos en dos: el m.c.d. de cada pareja es 1.</source>
        <translation>A més, ho són de dos en dos: el m.c.d. de cada parella és 1.</translation>
    </message>
</context>
<context>
    <name>help::TFAyuda</name>
    <message>
        <source>Ayuda: %1</source>
        <translation>Ajuda: %1</translation>
    </message>
    <message>
        <source>Páginas del manual</source>
        <translation>Pàgines del manual</translation>
    </message>
    <message>
        <source>Ninguna página tiene «%1»</source>
        <translation>Cap pàgina no té «%1»</translation>
    </message>
    <message>
        <source>Páginas con «%1»: %2</source>
        <translation>Pàgines amb «%1»: %2</translation>
    </message>
</context>
<context>
    <name>hints</name>
    <message>
        <source>Escribe tu respuesta</source>
        <translation>Escriu la teva resposta</translation>
    </message>
    <message>
        <source>Mira su última cifra: el criterio de divisibilidad del 2</source>
        <translation>Mira la seva última xifra: el criteri de divisibilitat del 2</translation>
    </message>
    <message>
        <source>Suma sus cifras: el criterio de divisibilidad del 3</source>
        <translation>Suma les seves xifres: el criteri de divisibilitat del 3</translation>
    </message>
    <message>
        <source>Mira su última cifra: el criterio de divisibilidad del 5</source>
        <translation>Mira la seva última xifra: el criteri de divisibilitat del 5</translation>
    </message>
    <message>
        <source>Prueba el criterio de divisibilidad del 11: la diferencia entre las sumas de sus cifras de lugar par y de lugar impar</source>
        <translation>Prova el criteri de divisibilitat de l&apos;11: la diferència entre les sumes de les seves xifres de lloc parell i de lloc senar</translation>
    </message>
    <message>
        <source>Prueba a dividir %1 entre %2: %3</source>
        <extracomment>%1 is a number; %2 names the primes to try, &quot;los primos hasta √91, que está entre 9 y 10&quot;; %3 lists them</extracomment>
        <translation>Prova de dividir %1 pels %2: %3</translation>
    </message>
    <message>
        <source>escribe un número</source>
        <translation>escriu un nombre</translation>
    </message>
    <message>
        <source>escribe otro factor</source>
        <translation>escriu un altre factor</translation>
    </message>
    <message>
        <source>escribe el exponente</source>
        <translation>escriu l&apos;exponent</translation>
    </message>
    <message>
        <source>cierra el paréntesis</source>
        <translation>tanca el parèntesi</translation>
    </message>
    <message>
        <source>escribe «·» y otro factor, «=» y lo que vale, o nada más</source>
        <translation>escriu «·» i un altre factor, «=» i el que val, o res més</translation>
    </message>
    <message>
        <source>escribe solo las cifras del número</source>
        <translation>escriu només les xifres del nombre</translation>
    </message>
    <message>
        <source>escribe los números separados por comas</source>
        <translation>escriu els nombres separats per comes</translation>
    </message>
    <message>
        <source>escribe «=» y el valor</source>
        <translation>escriu «=» i el valor</translation>
    </message>
    <message>
        <source>Falta algo después de «%1»: %2</source>
        <extracomment>%1 is what the pupil wrote; %2 says what could follow, &quot;escribe otro factor&quot;</extracomment>
        <translation>Falta alguna cosa després de «%1»: %2</translation>
    </message>
    <message>
        <source>No esperaba «%1» al principio: %2</source>
        <extracomment>%1 is what the pupil wrote first; %2 says what could be written, &quot;escribe un número&quot;</extracomment>
        <translation>No esperava «%1» al principi: %2</translation>
    </message>
    <message>
        <source>Después de «%1» no esperaba «%2»: %3</source>
        <extracomment>%1 is what was read, %2 what came next; %3 says what could follow, &quot;escribe otro factor&quot;</extracomment>
        <translation>Després de «%1» no esperava «%2»: %3</translation>
    </message>
    <message>
        <source>Entre «%1» y «%2» no hay ningún signo: si es un producto, escribe «·» entre ellos; un número de más de tres cifras se escribe junto o en grupos de tres (1&#xa0;000&#xa0;000)</source>
        <extracomment>%1 and %2 are two numbers written one after the other</extracomment>
        <translation>Entre «%1» i «%2» no hi ha cap signe: si és un producte, escriu «·» entre ells; un nombre de més de tres xifres s&apos;escriu junt o en grups de tres (1&#xa0;000&#xa0;000)</translation>
    </message>
    <message>
        <source>¡Correcto!</source>
        <translation>Correcte!</translation>
    </message>
    <message>
        <source>Separa los factores con «·», «*» o un punto, no con comas</source>
        <translation>Separa els factors amb «·», «*» o un punt, no amb comes</translation>
    </message>
    <message>
        <source>%1 no es un número entero</source>
        <translation>%1 no és un nombre enter</translation>
    </message>
    <message>
        <source>El dígito %1 no existe en base %2</source>
        <translation>El dígit %1 no existeix en base %2</translation>
    </message>
    <message>
        <source>Empieza la respuesta por «%1» o por «%2»</source>
        <extracomment>%1 and %2 are the words the answer must start with, yes and no</extracomment>
        <translation>Comença la resposta amb «%1» o amb «%2»</translation>
    </message>
    <message>
        <source>«%1» vale %2, pero «%3» vale %4: lo que une «=» tiene que valer lo mismo</source>
        <extracomment>%1 and %3 are parts of the pupil&apos;s answer, %2 and %4 their values</extracomment>
        <translation>«%1» val %2, però «%3» val %4: el que uneix «=» ha de valer el mateix</translation>
    </message>
    <message>
        <source>«%1» puede leerse como %2 o como %3, y de ninguna de las dos formas es la respuesta: para multiplicar, escribe «·»</source>
        <extracomment>%1 is what the pupil wrote, &quot;7.113&quot;; %2 and %3 its two readings, &quot;7113&quot; and &quot;7 · 113&quot;</extracomment>
        <translation>«%1» es pot llegir com a %2 o com a %3, i de cap de les dues maneres no és la resposta: per multiplicar, escriu «·»</translation>
    </message>
    <message>
        <source>El producto es demasiado grande: pasa de %1</source>
        <translation>El producte és massa gran: passa de %1</translation>
    </message>
    <message>
        <source>Ese número es demasiado grande: pasa de %1</source>
        <translation>Aquest nombre és massa gran: passa de %1</translation>
    </message>
    <message>
        <source>Se pide el %1, no el %2</source>
        <extracomment>%1 is the m.c.d. or the m.c.m., the one asked for; %2 the other</extracomment>
        <translation>Es demana el %1, no el %2</translation>
    </message>
    <message>
        <source>Los números del problema son %1</source>
        <translation>Els nombres del problema són %1</translation>
    </message>
    <message>
        <source>Los números del ejercicio son %1</source>
        <translation>Els nombres de l&apos;exercici són %1</translation>
    </message>
    <message>
        <source>Ese es el %1, no el %2</source>
        <extracomment>%1 is the m.c.d. or the m.c.m., the one the pupil gave; %2 the one asked for</extracomment>
        <translation>Aquest és el %1, no el %2</translation>
    </message>
    <message>
        <source>%1 no divide a %2</source>
        <translation>%1 no divideix %2</translation>
    </message>
    <message>
        <source>Es un divisor común, pero hay uno mayor</source>
        <translation>És un divisor comú, però n&apos;hi ha un de més gran</translation>
    </message>
    <message>
        <source>0 es múltiplo de todos, pero el %1 es el menor múltiplo común que no es 0</source>
        <extracomment>%1 is the abbreviation of the least common multiple, m.c.m.</extracomment>
        <translation>0 és múltiple de tots, però el %1 és el múltiple comú més petit que no és 0</translation>
    </message>
    <message>
        <source>%1 no es múltiplo de %2</source>
        <translation>%1 no és múltiple de %2</translation>
    </message>
    <message>
        <source>Es un múltiplo común, pero hay uno menor</source>
        <translation>És un múltiple comú, però n&apos;hi ha un de més petit</translation>
    </message>
    <message>
        <source>Una potencia de exponente 0 vale 1: no se escribe</source>
        <translation>Una potència d&apos;exponent 0 val 1: no s&apos;escriu</translation>
    </message>
    <message>
        <source>%1 vale 1: no se escribe</source>
        <extracomment>%1 is a power of exponent 0, &quot;7⁰&quot;</extracomment>
        <translation>%1 val 1: no s&apos;escriu</translation>
    </message>
    <message>
        <source>El 1 no se escribe: no es primo y no cambia el producto</source>
        <translation>L&apos;1 no s&apos;escriu: no és primer i no canvia el producte</translation>
    </message>
    <message>
        <source>%1 no es primo</source>
        <translation>%1 no és primer</translation>
    </message>
    <message>
        <source>Falta multiplicar por %1</source>
        <extracomment>%1 is a product of primes, &quot;2² · 3&quot;</extracomment>
        <translation>Falta multiplicar per %1</translation>
    </message>
    <message>
        <source>El producto da %1, no %2</source>
        <translation>El producte dona %1, no %2</translation>
    </message>
    <message>
        <source>Se pide la descomposición de %1</source>
        <translation>Es demana la descomposició de %1</translation>
    </message>
    <message>
        <source>Se pide la descomposición de %1, no la de %2</source>
        <extracomment>%1 is the number asked about, %2 the one whose factorisation the pupil wrote</extracomment>
        <translation>Es demana la descomposició de %1, no la de %2</translation>
    </message>
    <message>
        <source>Se pide el número en base %1</source>
        <translation>Es demana el nombre en base %1</translation>
    </message>
    <message>
        <source>El subíndice dice base %1, pero se pide en base %2</source>
        <extracomment>%1 is the base the pupil&apos;s subscript names, %2 the base asked for</extracomment>
        <translation>El subíndex diu base %1, però es demana en base %2</translation>
    </message>
    <message>
        <source>Se pide el valor en base 10</source>
        <translation>Es demana el valor en base 10</translation>
    </message>
    <message>
        <source>En base %1, %2 se escribe %3</source>
        <extracomment>%1 is a base, %2 a digit&apos;s value written in decimal, %3 the letter for it, &quot;En base 16, 11 se escribe B&quot;</extracomment>
        <translation>En base %1, %2 s&apos;escriu %3</translation>
    </message>
    <message>
        <source>Has leído los restos de arriba abajo</source>
        <translation>Has llegit els residus de dalt a baix</translation>
    </message>
    <message>
        <source>Has leído los dígitos de derecha a izquierda</source>
        <translation>Has llegit els dígits de dreta a esquerra</translation>
    </message>
    <message>
        <source>Ese número vale %1, no %2</source>
        <translation>Aquest nombre val %1, no %2</translation>
    </message>
    <message>
        <source>%1 no es su valor: %2 en base %3 vale menos</source>
        <extracomment>%1 is the pupil&apos;s value, %2 the digits of the number in base %3</extracomment>
        <translation>%1 no és el seu valor: %2 en base %3 val menys</translation>
    </message>
    <message>
        <source>%1 no es su valor: %2 en base %3 vale más</source>
        <translation>%1 no és el seu valor: %2 en base %3 val més</translation>
    </message>
    <message>
        <source>Todo número se divide entre 1 y entre sí mismo: para no ser primo, %1 necesita otro divisor</source>
        <translation>Tot nombre és divisible per 1 i per ell mateix: per no ser primer, %1 necessita un altre divisor</translation>
    </message>
    <message>
        <source>Se pregunta si %1 es primo, no %2</source>
        <extracomment>%1 is the number asked about, %2 the one the pupil answered about</extracomment>
        <translation>Es pregunta si %1 és primer, no %2</translation>
    </message>
    <message>
        <source>Escribe también un divisor de %1 distinto de 1 y de %1, así: «%2»</source>
        <extracomment>%1 is a number; %2 shows how the answer is written, «no, …», kept in Spanish</extracomment>
        <translation>Escriu també un divisor de %1 diferent d&apos;1 i de %1, així: «%2»</translation>
    </message>
    <message>
        <source>0 no es divisor de ningún número</source>
        <translation>0 no és divisor de cap nombre</translation>
    </message>
    <message>
        <source>0 no divide a ningún número</source>
        <translation>0 no divideix cap nombre</translation>
    </message>
    <message>
        <source>%1 no es divisor de %2: %3</source>
        <extracomment>%1 is not a divisor of %2; %3 is the division that shows it, &quot;91 : 7 = 13 y sobran 3&quot;</extracomment>
        <translation>%1 no és divisor de %2: %3</translation>
    </message>
    <message>
        <source>%1 no divide a %2: %3</source>
        <translation>%1 no divideix %2: %3</translation>
    </message>
    <message>
        <source>%1 no es divisor de %2</source>
        <translation>%1 no és divisor de %2</translation>
    </message>
    <message>
        <source>1 y %1 también son divisores de %1</source>
        <translation>1 i %1 també són divisors de %1</translation>
    </message>
    <message>
        <source>1 también es divisor de %1: divide a todos los números</source>
        <translation>1 també és divisor de %1: divideix tots els nombres</translation>
    </message>
    <message>
        <source>%1 también es divisor de %1: todo número se divide a sí mismo</source>
        <translation>%1 també és divisor de %1: tot nombre es divideix a si mateix</translation>
    </message>
    <message>
        <source>Tienes el %1: %2 : %1 también es divisor de %2</source>
        <extracomment>%1 is a divisor of %2 the pupil has; &quot;%2 : %1&quot; is the division giving the divisor missing</extracomment>
        <translation>Tens el %1: %2 : %1 també és divisor de %2</translation>
    </message>
    <message>
        <source>Te falta 1 divisor</source>
        <translation>Et falta 1 divisor</translation>
    </message>
    <message>
        <source>Te faltan %1 divisores</source>
        <translation>Et falten %1 divisors</translation>
    </message>
    <message>
        <source>Cuenta como acierto con pistas.</source>
        <translation>Compta com a encert amb pistes.</translation>
    </message>
    <message>
        <source>No suma: ya has visto la solución.</source>
        <translation>No suma: ja has vist la solució.</translation>
    </message>
    <message>
        <source>No suma: cuenta la primera respuesta.</source>
        <translation>No suma: compta la primera resposta.</translation>
    </message>
</context>
<context>
    <name>integer_checks</name>
    <message>
        <source>Escribe el resultado con un número, por ejemplo −3 o 5.</source>
        <translation>Escriu el resultat amb un nombre, per exemple −3 o 5.</translation>
    </message>
</context>
<context>
    <name>integer_hints</name>
    <message>
        <source>%1 y %2</source>
        <extracomment>%1 and %2 are two worked examples, &quot;(−3)² = 9&quot; and &quot;(−3)³ = −27&quot;</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Restar un número negativo es sumar su opuesto: %1.</source>
        <translation>Restar un nombre negatiu és sumar el seu oposat: %1.</translation>
    </message>
    <message>
        <source>Restar un número negativo no hace más pequeño el resultado: es sumar su opuesto, %1.</source>
        <translation>Restar un nombre negatiu no fa més petit el resultat: és sumar el seu oposat, %1.</translation>
    </message>
    <message>
        <source>Si los dos números tienen signos distintos, se restan sus valores absolutos y se pone el signo del que tiene mayor valor absoluto: %1.</source>
        <translation>Si els dos nombres tenen signes diferents, es resten els seus valors absoluts i es posa el signe del que té més valor absolut: %1.</translation>
    </message>
    <message>
        <source>El resultado lleva el signo del número de mayor valor absoluto: %1.</source>
        <translation>El resultat porta el signe del nombre de més valor absolut: %1.</translation>
    </message>
    <message>
        <source>Si los dos números tienen el mismo signo, se suman sus valores absolutos y se pone el signo común: %1.</source>
        <translation>Si els dos nombres tenen el mateix signe, se sumen els seus valors absoluts i es posa el signe comú: %1.</translation>
    </message>
    <message>
        <source>Una potencia de base negativa es positiva si el exponente es par y negativa si es impar: %1.</source>
        <translation>Una potència de base negativa és positiva si l&apos;exponent és parell i negativa si és senar: %1.</translation>
    </message>
    <message>
        <source>Con un número par de factores negativos el resultado es positivo, y con un número impar, negativo: %1.</source>
        <translation>Amb un nombre parell de factors negatius el resultat és positiu, i amb un nombre senar, negatiu: %1.</translation>
    </message>
    <message>
        <source>Regla de los signos: más por más y menos por menos dan más; más por menos y menos por más dan menos, y lo mismo al dividir: %1.</source>
        <translation>Regla dels signes: més per més i menys per menys donen més; més per menys i menys per més donen menys, i el mateix en dividir: %1.</translation>
    </message>
    <message>
        <source>%1, no %2</source>
        <extracomment>%1 is a power worked out as a product, %2 the product it is not, &quot;(−2)³ = … = −8, no (−2) · 3&quot;</extracomment>
        <translation>%1, no %2</translation>
    </message>
    <message>
        <source>Una potencia es un producto de factores iguales: %1.</source>
        <translation>Una potència és un producte de factors iguals: %1.</translation>
    </message>
    <message>
        <source>Las multiplicaciones y divisiones se hacen en el orden en que aparecen, de izquierda a derecha: %1.</source>
        <translation>Les multiplicacions i divisions es fan en l&apos;ordre en què apareixen, d&apos;esquerra a dreta: %1.</translation>
    </message>
    <message>
        <source>Un signo − delante de un paréntesis cambia el signo de todos los números de dentro al quitarlo: %1.</source>
        <translation>Un signe − davant d&apos;un parèntesi canvia el signe de tots els nombres de dins en treure&apos;l: %1.</translation>
    </message>
    <message>
        <source>Primero se hacen las multiplicaciones y divisiones, y después las sumas y restas: %1.</source>
        <translation>Primer es fan les multiplicacions i divisions, i després les sumes i restes: %1.</translation>
    </message>
    <message>
        <source>La regla de los signos es de la multiplicación y la división, no de la suma: dos números negativos sumados dan otro negativo, %1.</source>
        <translation>La regla dels signes és de la multiplicació i la divisió, no de la suma: dos nombres negatius sumats donen un altre negatiu, %1.</translation>
    </message>
    <message>
        <source>El valor absoluto de un número es su distancia al 0, y una distancia nunca es negativa: %1.</source>
        <translation>El valor absolut d&apos;un nombre és la seva distància al 0, i una distància mai no és negativa: %1.</translation>
    </message>
    <message>
        <source>El opuesto de un número tiene el mismo valor absoluto y el signo contrario: %1.</source>
        <translation>L&apos;oposat d&apos;un nombre té el mateix valor absolut i el signe contrari: %1.</translation>
    </message>
    <message>
        <source>%1, mientras que %2</source>
        <extracomment>%1 is a power without brackets worked out, &quot;−5² = −(5 · 5) = −25&quot;; %2 the one with them, &quot;(−5)² = 25&quot;</extracomment>
        <translation>%1, mentre que %2</translation>
    </message>
    <message>
        <source>En una potencia sin paréntesis, el exponente afecta solo al número, no al signo: %1.</source>
        <translation>En una potència sense parèntesis, l&apos;exponent afecta només el nombre, no el signe: %1.</translation>
    </message>
    <message>
        <source>El signo − de fuera de las barras se queda: primero se calcula el valor absoluto y después se pone el signo, %1.</source>
        <translation>El signe − de fora de les barres es manté: primer es calcula el valor absolut i després es posa el signe, %1.</translation>
    </message>
    <message>
        <source>Al quitar el paréntesis, %1 es %2: más por menos, menos.</source>
        <extracomment>%1 is a bracket with its sign, &quot;+ (−9)&quot;; %2 what it is without the bracket, &quot;− 9&quot;</extracomment>
        <translation>En treure el parèntesi, %1 és %2: més per menys, menys.</translation>
    </message>
    <message>
        <source>Al copiar la línea, el %1 ha perdido su signo: copia cada número con su signo.</source>
        <extracomment>%1 is the number, as written in the line, that lost its sign</extracomment>
        <translation>En copiar la línia, el %1 ha perdut el seu signe: copia cada nombre amb el seu signe.</translation>
    </message>
    <message>
        <source>Los signos están bien; revisa la cuenta %1.</source>
        <extracomment>%1 is the operation to work out again, &quot;−6 + 8&quot;</extracomment>
        <translation>Els signes estan bé; revisa el càlcul %1.</translation>
    </message>
    <message>
        <source>Repasa esa línea: el orden de las operaciones (paréntesis, potencias, multiplicaciones y divisiones, sumas y restas) y el signo de cada número.</source>
        <translation>Repassa aquesta línia: l&apos;ordre de les operacions (parèntesis, potències, multiplicacions i divisions, sumes i restes) i el signe de cada nombre.</translation>
    </message>
    <message>
        <source>Primero, restar %1 es sumar %2: %3.</source>
        <extracomment>%1 is a negative number, &quot;−8&quot;; %2 its opposite, &quot;8&quot;; %3 the sum it gives, &quot;−6 + 8&quot;</extracomment>
        <translation>Primer, restar %1 és sumar %2: %3.</translation>
    </message>
    <message>
        <source>No es el resultado.</source>
        <translation>No és el resultat.</translation>
    </message>
    <message>
        <source>La línea 1 no vale lo mismo que la operación.</source>
        <translation>La línia 1 no val el mateix que l&apos;operació.</translation>
    </message>
    <message>
        <source>La línea %1 no vale lo mismo que la %2.</source>
        <extracomment>%1 is a line&apos;s number, %2 the number of the line before it</extracomment>
        <translation>La línia %1 no val el mateix que la %2.</translation>
    </message>
    <message>
        <source>Repasa el cálculo: el orden de las operaciones (paréntesis, potencias, multiplicaciones y divisiones, sumas y restas) y el signo de cada número.</source>
        <translation>Repassa el càlcul: l&apos;ordre de les operacions (parèntesis, potències, multiplicacions i divisions, sumes i restes) i el signe de cada nombre.</translation>
    </message>
    <message>
        <source>No se puede leer la línea %1.</source>
        <extracomment>%1 is a line&apos;s number</extracomment>
        <translation>No es pot llegir la línia %1.</translation>
    </message>
    <message>
        <source>La línea %1 no se puede calcular.</source>
        <extracomment>%1 is a line&apos;s number</extracomment>
        <translation>La línia %1 no es pot calcular.</translation>
    </message>
    <message>
        <source>Vas bien: sigue operando hasta llegar a un solo número.</source>
        <translation>Vas bé: continua operant fins a arribar a un sol nombre.</translation>
    </message>
    <message>
        <source>Vas bien: todas las líneas valen lo mismo. Sigue hasta llegar a un solo número.</source>
        <translation>Vas bé: totes les línies valen el mateix. Continua fins a arribar a un sol nombre.</translation>
    </message>
    <message>
        <source>Ordena los números que se dan, todos y sin repetir: %1.</source>
        <extracomment>%1 lists the numbers of the exercise, &quot;−3, 5 y 0&quot;</extracomment>
        <translation>Ordena els nombres que es donen, tots i sense repetir-ne cap: %1.</translation>
    </message>
    <message>
        <source>Escribe los dos números con «&lt;» o «&gt;» entre ellos, o solo el signo.</source>
        <translation>Escriu els dos nombres amb «&lt;» o «&gt;» entre ells, o només el signe.</translation>
    </message>
    <message>
        <source>Escribe los números de menor a mayor, separados por «&lt;» o por comas.</source>
        <translation>Escriu els nombres de menor a major, separats per «&lt;» o per comes.</translation>
    </message>
    <message>
        <source>%1, aunque %2 sea mayor que %3</source>
        <extracomment>%1 orders two negative numbers, &quot;−2 &gt; −7&quot;; %2 and %3 are their absolute values, &quot;7&quot; and &quot;2&quot;</extracomment>
        <translation>%1, encara que %2 sigui més gran que %3</translation>
    </message>
    <message>
        <source>Entre dos números negativos es mayor el que está más cerca del 0: %1.</source>
        <translation>Entre dos nombres negatius és més gran el que és més a prop del 0: %1.</translation>
    </message>
    <message>
        <source>El signo no es correcto: en la recta numérica, de dos números es menor el que está más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier positivo.</source>
        <translation>El signe no és correcte: a la recta numèrica, de dos nombres és més petit el que és més a l&apos;esquerra; qualsevol negatiu és més petit que 0, i 0 és més petit que qualsevol positiu.</translation>
    </message>
    <message>
        <source>No están de menor a mayor: en la recta numérica, de dos números es menor el que está más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier positivo.</source>
        <translation>No estan de menor a major: a la recta numèrica, de dos nombres és més petit el que és més a l&apos;esquerra; qualsevol negatiu és més petit que 0, i 0 és més petit que qualsevol positiu.</translation>
    </message>
    <message>
        <source>Revisa el signo de cada dato. %1.</source>
        <extracomment>%1 is the problem&apos;s own sentence saying which amounts carry &quot;−&quot;, without its full stop</extracomment>
        <translation>Revisa el signe de cada dada. %1.</translation>
    </message>
    <message>
        <source>No hay año 0: después del año 1 a. C. viene el año 1 d. C. Cuenta los años con cuidado al pasar de antes de Cristo a después de Cristo.</source>
        <translation>No hi ha any 0: després de l&apos;any 1 aC ve l&apos;any 1 dC. Compta els anys amb cura en passar d&apos;abans de Crist a després de Crist.</translation>
    </message>
    <message>
        <source>No es el resultado. Escribe cada dato con su signo y opera. %1.</source>
        <extracomment>%1 is the problem&apos;s own sentence saying which amounts carry &quot;−&quot;, without its full stop</extracomment>
        <translation>No és el resultat. Escriu cada dada amb el seu signe i opera. %1.</translation>
    </message>
    <message>
        <source>La operación está bien planteada, con el signo de cada dato; revisa la cuenta.</source>
        <translation>L&apos;operació està ben plantejada, amb el signe de cada dada; revisa el càlcul.</translation>
    </message>
</context>
<context>
    <name>integers</name>
    <message>
        <source>Ordenar números enteros</source>
        <translation>Ordenar nombres enters</translation>
    </message>
    <message>
        <source>En la recta numérica, de dos números es menor el que está más a la izquierda. Cualquier negativo es menor que 0 y que cualquier positivo; entre dos negativos, es menor el de mayor valor absoluto, el que está más lejos del 0.</source>
        <translation>A la recta numèrica, de dos nombres és més petit el que és més a l&apos;esquerra. Qualsevol negatiu és més petit que 0 i que qualsevol positiu; entre dos negatius, és més petit el de més valor absolut, el que és més lluny del 0.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de izquierda a derecha, %2.</source>
        <extracomment>%1 lists the numbers as given, %2 the same numbers from least to greatest</extracomment>
        <translation>%1 a la recta numèrica: d&apos;esquerra a dreta, %2.</translation>
    </message>
    <message>
        <source>Imagina los números en la recta numérica: el menor es el que está más a la izquierda.</source>
        <translation>Imagina els nombres a la recta numèrica: el més petit és el que és més a l&apos;esquerra.</translation>
    </message>
    <message>
        <source>Los negativos van antes que el 0 y que los positivos.</source>
        <translation>Els negatius van abans que el 0 i que els positius.</translation>
    </message>
    <message>
        <source>Entre dos negativos es menor el de mayor valor absoluto: el que está más lejos del 0.</source>
        <translation>Entre dos negatius és més petit el de més valor absolut: el que és més lluny del 0.</translation>
    </message>
    <message>
        <source>Cuidado: no hay año 0. Al pasar de antes de Cristo a después de Cristo, se suma 1 a lo que da la operación.</source>
        <translation>Compte: no hi ha any 0. En passar d&apos;abans de Crist a després de Crist, se suma 1 al que dona l&apos;operació.</translation>
    </message>
    <message>
        <source>¿Qué datos llevan signo −? Escribe la operación con cada dato con su signo y calcúlala.</source>
        <translation>Quines dades porten signe −? Escriu l&apos;operació amb cada dada amb el seu signe i calcula-la.</translation>
    </message>
</context>
<context>
    <name>kinds</name>
    <message>
        <source>Descomponer</source>
        <translation>Descompondre</translation>
    </message>
    <message>
        <source>Pasar a base b</source>
        <translation>Passar a base b</translation>
    </message>
    <message>
        <source>Pasar a decimal</source>
        <translation>Passar a decimal</translation>
    </message>
    <message>
        <source>¿Es primo?</source>
        <translation>És primer?</translation>
    </message>
    <message>
        <source>Divisores de N</source>
        <translation>Divisors de N</translation>
    </message>
    <message>
        <source>Problemas de %1 y %2</source>
        <extracomment>%1 is m.c.d., %2 m.c.m.</extracomment>
        <translation>Problemes de %1 i %2</translation>
    </message>
    <message>
        <source>Base 2 (ida y vuelta)</source>
        <translation>Base 2 (anada i tornada)</translation>
    </message>
    <message>
        <source>Enteros: sumas y restas</source>
        <translation>Enters: sumes i restes</translation>
    </message>
    <message>
        <source>Enteros: quitar paréntesis</source>
        <translation>Enters: treure parèntesis</translation>
    </message>
    <message>
        <source>Enteros: multiplicar y dividir</source>
        <translation>Enters: multiplicar i dividir</translation>
    </message>
    <message>
        <source>Enteros: ordenar</source>
        <translation>Enters: ordenar</translation>
    </message>
    <message>
        <source>Enteros: valor absoluto y opuesto</source>
        <translation>Enters: valor absolut i oposat</translation>
    </message>
    <message>
        <source>Enteros: potencias</source>
        <translation>Enters: potències</translation>
    </message>
    <message>
        <source>Enteros: operaciones combinadas</source>
        <translation>Enters: operacions combinades</translation>
    </message>
    <message>
        <source>Enteros: problemas</source>
        <translation>Enters: problemes</translation>
    </message>
</context>
<context>
    <name>own</name>
    <message>
        <source>Escribe los datos del ejercicio.</source>
        <translation>Escriu les dades de l&apos;exercici.</translation>
    </message>
    <message>
        <source>Escribe un número entero de %1 a %2.</source>
        <extracomment>%1 is the least number the exercise takes (0, 1 or 2), %2 the largest of the program</extracomment>
        <translation>Escriu un nombre enter de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande: el mayor número que admite el programa es %2.</source>
        <extracomment>%1 is the number written, %2 the largest the program takes</extracomment>
        <translation>%1 és massa gran: el nombre més gran que admet el programa és %2.</translation>
    </message>
    <message>
        <source>Escribe %1 números distintos mayores que 0, separados por comas.</source>
        <extracomment>%1 is how many numbers</extracomment>
        <translation>Escriu %1 nombres diferents més grans que 0, separats per comes.</translation>
    </message>
    <message>
        <source>Escribe de %1 a %2 números distintos mayores que 0, separados por comas (por ejemplo, 12, 18).</source>
        <extracomment>%1 and %2 are how many numbers at least and at most</extracomment>
        <translation>Escriu de %1 a %2 nombres diferents més grans que 0, separats per comes (per exemple, 12, 18).</translation>
    </message>
    <message>
        <source>Escribe de 2 a %1 enteros distintos, separados por comas (por ejemplo, −8, 5, 0, −3).</source>
        <extracomment>%1 is how many integers at most</extracomment>
        <translation>Escriu de 2 a %1 enters diferents, separats per comes (per exemple, −8, 5, 0, −3).</translation>
    </message>
    <message>
        <source>%1 se sale del rango del programa, que va de %2 a %3.</source>
        <extracomment>%1 is the number written; %2 and %3 the least and the largest the program takes</extracomment>
        <translation>%1 surt del rang del programa, que va de %2 a %3.</translation>
    </message>
    <message>
        <source>El %1 está repetido: escribe números distintos.</source>
        <extracomment>%1 is a number written twice</extracomment>
        <translation>El %1 està repetit: escriu nombres diferents.</translation>
    </message>
    <message>
        <source>El %1 de estos números pasa de %2, el mayor número que admite el programa.</source>
        <extracomment>%1 is m.c.m., %2 the largest number of the program</extracomment>
        <translation>El %1 d&apos;aquests nombres passa de %2, el nombre més gran que admet el programa.</translation>
    </message>
    <message>
        <source>Escribe las cifras del número en base %1.</source>
        <extracomment>%1 is the base, from 2 to 16</extracomment>
        <translation>Escriu les xifres del nombre en base %1.</translation>
    </message>
    <message>
        <source>%1 no es una cifra de la base %2.</source>
        <extracomment>%1 is a digit, %2 the base</extracomment>
        <translation>%1 no és una xifra de la base %2.</translation>
    </message>
    <message>
        <source>%1 en base %2 pasa de %3, el mayor número que admite el programa.</source>
        <extracomment>%1 are the digits, %2 the base, %3 the largest number of the program</extracomment>
        <translation>%1 en base %2 passa de %3, el nombre més gran que admet el programa.</translation>
    </message>
    <message>
        <source>Esta historia cuenta solo dos números.</source>
        <translation>Aquesta història només explica dos nombres.</translation>
    </message>
    <message>
        <source>Esta historia cuenta %1 cantidades: escribe %1 números mayores que 0, separados por comas.</source>
        <extracomment>%1 is how many amounts the story tells, 2 or 3</extracomment>
        <translation>Aquesta història explica %1 quantitats: escriu %1 nombres més grans que 0, separats per comes.</translation>
    </message>
    <message>
        <source>El submarino sigue bajo el nivel del mar: lo que sube tiene que ser menos que la profundidad.</source>
        <translation>El submarí continua sota el nivell del mar: el que puja ha de ser menys que la profunditat.</translation>
    </message>
    <message>
        <source>Escribe una operación con enteros, como −8 + (−5) · 2; un número solo no tiene nada que calcular.</source>
        <translation>Escriu una operació amb enters, com ara −8 + (−5) · 2; un nombre sol no té res per calcular.</translation>
    </message>
    <message>
        <source>Este ejercicio es de sumas y restas: escribe una operación sin multiplicaciones, divisiones, potencias ni raíces.</source>
        <translation>Aquest exercici és de sumes i restes: escriu una operació sense multiplicacions, divisions, potències ni arrels.</translation>
    </message>
    <message>
        <source>Este ejercicio es de quitar paréntesis: escribe una operación con paréntesis.</source>
        <translation>Aquest exercici és de treure parèntesis: escriu una operació amb parèntesis.</translation>
    </message>
    <message>
        <source>Este ejercicio es de la regla de los signos: escribe una operación con alguna multiplicación o división.</source>
        <translation>Aquest exercici és de la regla dels signes: escriu una operació amb alguna multiplicació o divisió.</translation>
    </message>
    <message>
        <source>Este ejercicio es de valor absoluto y opuesto: escribe una operación con |…| o con op(…).</source>
        <translation>Aquest exercici és de valor absolut i oposat: escriu una operació amb |…| o amb op(…).</translation>
    </message>
    <message>
        <source>Este ejercicio es de potencias: escribe una operación con alguna potencia, como (−2)^3.</source>
        <translation>Aquest exercici és de potències: escriu una operació amb alguna potència, com ara (−2)^3.</translation>
    </message>
</context>
<context>
    <name>pasted</name>
    <message>
        <source>No se puede pegar</source>
        <translation>No es pot enganxar</translation>
    </message>
    <message>
        <source>El texto pegado tiene un carácter invisible (%1) que aquí no se puede leer. No se ha pegado nada.</source>
        <translation>El text enganxat té un caràcter invisible (%1) que aquí no es pot llegir. No s&apos;ha enganxat res.</translation>
    </message>
    <message>
        <source>El texto pegado tiene «%1» (%2), que aquí no se puede leer. No se ha pegado nada.</source>
        <translation>El text enganxat té «%1» (%2), que aquí no es pot llegir. No s&apos;ha enganxat res.</translation>
    </message>
    <message>
        <source>El texto pegado tiene %1 caracteres y en este campo solo caben %2 más. No se ha pegado nada.</source>
        <translation>El text enganxat té %1 caràcters i en aquest camp només hi caben %2 més. No s&apos;ha enganxat res.</translation>
    </message>
</context>
<context>
    <name>plans</name>
    <message>
        <source>Escribe antes un número en la ventana principal.</source>
        <translation>Escriu abans un nombre a la finestra principal.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números.</source>
        <translation>La sèrie necessita almenys dos nombres.</translation>
    </message>
    <message>
        <source>Calcula antes una operación en el panel de operaciones de la ventana principal.</source>
        <translation>Calcula abans una operació al panell d&apos;operacions de la finestra principal.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números distintos.</source>
        <translation>La sèrie necessita almenys dos nombres diferents.</translation>
    </message>
    <message>
        <source>Los problemas con enteros no se toman de la calculadora: pulsa «Nuevo».</source>
        <translation>Els problemes amb enters no es prenen de la calculadora: prem «Nou».</translation>
    </message>
    <message>
        <source>Para este ejercicio el rango tiene que tener al menos dos números distintos de 0; puede incluir negativos (por ejemplo, desde −20 hasta 20).</source>
        <translation>Per a aquest exercici l&apos;interval ha de tenir almenys dos nombres diferents de 0; pot incloure negatius (per exemple, des de −20 fins a 20).</translation>
    </message>
    <message>
        <source>Para descomponer hace falta un número mayor que 1 entre «Desde» y «Hasta».</source>
        <extracomment>«Desde» and «Hasta» are the fields of the range in the windows</extracomment>
        <translation>Per descompondre cal un nombre més gran que 1 entre «Des de» i «Fins a».</translation>
    </message>
    <message>
        <source>Para preguntar si un número es primo hace falta uno mayor que 1 entre «Desde» y «Hasta».</source>
        <translation>Per preguntar si un nombre és primer cal un nombre més gran que 1 entre «Des de» i «Fins a».</translation>
    </message>
    <message>
        <source>Para buscar divisores hace falta un número mayor que 0 entre «Desde» y «Hasta».</source>
        <translation>Per buscar divisors cal un nombre més gran que 0 entre «Des de» i «Fins a».</translation>
    </message>
    <message>
        <source>Para el %1 hacen falta %2 números distintos mayores que 0 entre «Desde» y «Hasta».</source>
        <extracomment>%1 is m.c.d. or m.c.m.; %2 how many numbers it needs, 2 or 3</extracomment>
        <translation>Per al %1 calen %2 nombres diferents més grans que 0 entre «Des de» i «Fins a».</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de %3: prueba con números más pequeños o con 2 números.</source>
        <extracomment>%1 is how many numbers, 2 or 3; %2 is m.c.m.; %3 the largest number the program takes</extracomment>
        <translation>No trobo entre «Des de» i «Fins a» %1 nombres diferents el %2 dels quals no passi de %3: prova amb nombres més petits o amb 2 nombres.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de %3: prueba con números más pequeños.</source>
        <translation>No trobo entre «Des de» i «Fins a» %1 nombres diferents el %2 dels quals no passi de %3: prova amb nombres més petits.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda calcular el programa: prueba con números más pequeños o con 2 números.</source>
        <extracomment>%1 is how many numbers, 2 or 3; %2 is m.c.m.</extracomment>
        <translation>No trobo entre «Des de» i «Fins a» %1 nombres diferents el %2 dels quals pugui calcular el programa: prova amb nombres més petits o amb 2 nombres.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda calcular el programa: prueba con números más pequeños.</source>
        <translation>No trobo entre «Des de» i «Fins a» %1 nombres diferents el %2 dels quals pugui calcular el programa: prova amb nombres més petits.</translation>
    </message>
    <message>
        <source>Para un problema hacen falta %1 números distintos mayores que 1 entre «Desde» y «Hasta».</source>
        <extracomment>%1 is how many numbers a problem needs, 2 or 3</extracomment>
        <translation>Per a un problema calen %1 nombres diferents més grans que 1 entre «Des de» i «Fins a».</translation>
    </message>
    <message>
        <source>No hay N y la serie está vacía</source>
        <translation>No hi ha N i la sèrie és buida</translation>
    </message>
    <message>
        <source>No hay N y la serie no tiene ninguno</source>
        <extracomment>N is the calculator&apos;s number; &quot;ninguno&quot;: no number that fits, said after the colon that follows</extracomment>
        <translation>No hi ha N i la sèrie no en té cap</translation>
    </message>
    <message>
        <source>N vale %1 y la serie está vacía</source>
        <extracomment>N is the calculator&apos;s number, %1 its value</extracomment>
        <translation>N val %1 i la sèrie és buida</translation>
    </message>
    <message>
        <source>N vale %1 y la serie no tiene ninguno</source>
        <extracomment>N is the calculator&apos;s number, %1 its value; &quot;ninguno&quot;: no number that fits, said after the colon that follows</extracomment>
        <translation>N val %1 i la sèrie no en té cap</translation>
    </message>
    <message>
        <source>para descomponer hace falta un número mayor que 1</source>
        <translation>per descompondre cal un nombre més gran que 1</translation>
    </message>
    <message>
        <source>para preguntar si es primo hace falta un número mayor que 1</source>
        <translation>per preguntar si és primer cal un nombre més gran que 1</translation>
    </message>
    <message>
        <source>para buscar divisores hace falta un número mayor que 0</source>
        <translation>per buscar divisors cal un nombre més gran que 0</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 says what the board has, &quot;N vale 1 y la serie está vacía&quot;; %2 what the exercise needs, &quot;para descomponer hace falta un número mayor que 1&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números distintos de 0.</source>
        <translation>La sèrie necessita almenys dos nombres diferents de 0.</translation>
    </message>
    <message>
        <source>Un problema usa 2 o 3 números, y la serie tiene %1 sin contar el 0.</source>
        <extracomment>%1 is how many numbers the series has</extracomment>
        <translation>Un problema fa servir 2 o 3 nombres, i la sèrie en té %1 sense comptar el 0.</translation>
    </message>
    <message>
        <source>Un problema usa 2 o 3 números, y la serie tiene %1.</source>
        <translation>Un problema fa servir 2 o 3 nombres, i la sèrie en té %1.</translation>
    </message>
    <message>
        <source>El %1 de la serie sin el 0 pasa de %2.</source>
        <extracomment>%1 is m.c.m.; %2 the largest number the program takes</extracomment>
        <translation>El %1 de la sèrie sense el 0 passa de %2.</translation>
    </message>
    <message>
        <source>El %1 de la serie pasa de %2.</source>
        <translation>El %1 de la sèrie passa de %2.</translation>
    </message>
</context>
<context>
    <name>problems</name>
    <message>
        <source>El suelo de una habitación mide %1 cm de largo y %2 cm de ancho. Se quiere cubrir con baldosas cuadradas iguales, lo más grandes posible y sin cortar ninguna. ¿Cuántos centímetros mide el lado de cada baldosa?</source>
        <extracomment>%1 is the room&apos;s length, %2 its width</extracomment>
        <translation>El terra d&apos;una habitació fa %1 cm de llarg i %2 cm d&apos;ample. Es vol cobrir amb rajoles quadrades iguals, tan grans com sigui possible i sense tallar-ne cap. Quants centímetres fa el costat de cada rajola?</translation>
    </message>
    <message>
        <source>El lado de la baldosa tiene que caber un número exacto de veces en el largo y en el ancho, y ser lo mayor posible: se busca un divisor común, el mayor</source>
        <translation>El costat de la rajola ha de cabre un nombre exacte de vegades en el llarg i en l&apos;ample, i ser tan gran com sigui possible: es busca un divisor comú, el més gran</translation>
    </message>
    <message>
        <source>Cada baldosa mide %1 cm de lado.</source>
        <translation>Cada rajola fa %1 cm de costat.</translation>
    </message>
    <message>
        <source>Tenemos tres cuerdas de %1 metros.</source>
        <extracomment>%1 lists the ropes&apos; lengths, &quot;12, 18 y 30&quot;</extracomment>
        <translation>Tenim tres cordes de %1 metres.</translation>
    </message>
    <message>
        <source>Tenemos dos cuerdas de %1 metros.</source>
        <translation>Tenim dues cordes de %1 metres.</translation>
    </message>
    <message>
        <source>Queremos cortarlas en trozos iguales, lo más largos posible, sin que sobre nada. ¿Cuántos metros mide cada trozo?</source>
        <translation>Volem tallar-les en trossos iguals, tan llargs com sigui possible, sense que sobri res. Quants metres fa cada tros?</translation>
    </message>
    <message>
        <source>Cada trozo tiene que caber un número exacto de veces en cada cuerda, y ser lo más largo posible: se busca un divisor común, el mayor</source>
        <translation>Cada tros ha de cabre un nombre exacte de vegades en cada corda, i ser tan llarg com sigui possible: es busca un divisor comú, el més gran</translation>
    </message>
    <message>
        <source>Cada trozo mide %1 m.</source>
        <translation>Cada tros fa %1 m.</translation>
    </message>
    <message>
        <source>Una papelería tiene %1 lápices rojos, %2 azules y %3 verdes.</source>
        <translation>Una papereria té %1 llapis vermells, %2 blaus i %3 verds.</translation>
    </message>
    <message>
        <source>Una papelería tiene %1 lápices rojos y %2 azules.</source>
        <translation>Una papereria té %1 llapis vermells i %2 blaus.</translation>
    </message>
    <message>
        <source>Quiere hacer paquetes iguales, con el mayor número de lápices posible, todos del mismo color y sin que sobre ninguno. ¿Cuántos lápices lleva cada paquete?</source>
        <translation>Vol fer paquets iguals, amb el nombre més gran possible de llapis, tots del mateix color i sense que en sobri cap. Quants llapis porta cada paquet?</translation>
    </message>
    <message>
        <source>El número de lápices de un paquete tiene que dividir exactamente a cada cantidad, y ser el mayor posible: se busca un divisor común, el mayor</source>
        <translation>El nombre de llapis d&apos;un paquet ha de dividir exactament cada quantitat, i ser el més gran possible: es busca un divisor comú, el més gran</translation>
    </message>
    <message>
        <source>Cada paquete lleva %1 lápiz.</source>
        <translation>Cada paquet porta %1 llapis.</translation>
    </message>
    <message>
        <source>Cada paquete lleva %1 lápices.</source>
        <translation>Cada paquet porta %1 llapis.</translation>
    </message>
    <message>
        <source>lápices</source>
        <extracomment>The unit after the answer in the key, &quot;12 lápices&quot;</extracomment>
        <translation>llapis</translation>
    </message>
    <message>
        <source>En una competición participan %1 alumnos de 1.º, %2 de 2.º y %3 de 3.º.</source>
        <extracomment>%1, %2 and %3 are how many pupils each year has</extracomment>
        <translation>En una competició participen %1 alumnes de 1r, %2 de 2n i %3 de 3r.</translation>
    </message>
    <message>
        <source>En una competición participan %1 alumnos de 1.º y %2 de 2.º.</source>
        <translation>En una competició participen %1 alumnes de 1r i %2 de 2n.</translation>
    </message>
    <message>
        <source>Se forman equipos con el mismo número de alumnos, todos del mismo curso, lo más grandes posible y sin que nadie se quede fuera. ¿Cuántos alumnos tiene cada equipo?</source>
        <translation>Es formen equips amb el mateix nombre d&apos;alumnes, tots del mateix curs, tan grans com sigui possible i sense que ningú no es quedi fora. Quants alumnes té cada equip?</translation>
    </message>
    <message>
        <source>El número de alumnos de un equipo tiene que dividir exactamente a los de cada curso, y ser el mayor posible: se busca un divisor común, el mayor</source>
        <translation>El nombre d&apos;alumnes d&apos;un equip ha de dividir exactament els de cada curs, i ser el més gran possible: es busca un divisor comú, el més gran</translation>
    </message>
    <message>
        <source>Cada equipo tiene %1 alumno.</source>
        <translation>Cada equip té %1 alumne.</translation>
    </message>
    <message>
        <source>Cada equipo tiene %1 alumnos.</source>
        <translation>Cada equip té %1 alumnes.</translation>
    </message>
    <message>
        <source>alumnos</source>
        <extracomment>The unit after the answer in the key, &quot;6 alumnos&quot;</extracomment>
        <translation>alumnes</translation>
    </message>
    <message>
        <source>Tres autobuses salen de la misma parada: uno cada %1 minutos, otro cada %2 y otro cada %3.</source>
        <extracomment>%1, %2 and %3 are how often each bus leaves, in minutes</extracomment>
        <translation>Tres autobusos surten de la mateixa parada: un cada %1 minuts, un altre cada %2 i un altre cada %3.</translation>
    </message>
    <message>
        <source>Dos autobuses salen de la misma parada: uno cada %1 minutos y otro cada %2.</source>
        <translation>Dos autobusos surten de la mateixa parada: un cada %1 minuts i un altre cada %2.</translation>
    </message>
    <message>
        <source>Si acaban de salir a la vez, ¿dentro de cuántos minutos volverán a salir juntos?</source>
        <translation>Si acaben de sortir alhora, d&apos;aquí a quants minuts tornaran a sortir junts?</translation>
    </message>
    <message>
        <source>Vuelven a salir juntos cuando ha pasado un número exacto de vueltas de cada autobús, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>Tornen a sortir junts quan ha passat un nombre exacte de voltes de cada autobús, tan aviat com sigui possible: es busca un múltiple comú, el més petit</translation>
    </message>
    <message>
        <source>Volverán a salir juntos dentro de %1 minutos.</source>
        <translation>Tornaran a sortir junts d&apos;aquí a %1 minuts.</translation>
    </message>
    <message>
        <source>minutos</source>
        <extracomment>The unit after the answer in the key, &quot;36 minutos&quot;</extracomment>
        <translation>minuts</translation>
    </message>
    <message>
        <source>Tres faros de la costa se encienden: uno cada %1 segundos, otro cada %2 y otro cada %3.</source>
        <extracomment>%1, %2 and %3 are how often each lighthouse lights up, in seconds</extracomment>
        <translation>Tres fars de la costa s&apos;encenen: un cada %1 segons, un altre cada %2 i un altre cada %3.</translation>
    </message>
    <message>
        <source>Dos faros de la costa se encienden: uno cada %1 segundos y otro cada %2.</source>
        <translation>Dos fars de la costa s&apos;encenen: un cada %1 segons i un altre cada %2.</translation>
    </message>
    <message>
        <source>Ahora se han encendido a la vez. ¿Dentro de cuántos segundos volverán a encenderse juntos?</source>
        <translation>Ara s&apos;han encès alhora. D&apos;aquí a quants segons tornaran a encendre&apos;s junts?</translation>
    </message>
    <message>
        <source>Se vuelven a encender juntos cuando han pasado varias vueltas exactas de cada faro, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>Es tornen a encendre junts quan han passat diverses voltes exactes de cada far, tan aviat com sigui possible: es busca un múltiple comú, el més petit</translation>
    </message>
    <message>
        <source>Volverán a encenderse juntos dentro de %1 segundos.</source>
        <translation>Tornaran a encendre&apos;s junts d&apos;aquí a %1 segons.</translation>
    </message>
    <message>
        <source>segundos</source>
        <extracomment>The unit after the answer in the key, &quot;60 segundos&quot;</extracomment>
        <translation>segons</translation>
    </message>
    <message>
        <source>Se apilan cajas de %1 cm de alto en una columna, cajas de %2 cm en otra y cajas de %3 cm en una tercera.</source>
        <extracomment>%1, %2 and %3 are the heights of the boxes of each column</extracomment>
        <translation>S&apos;apilen capses de %1 cm d&apos;alt en una columna, capses de %2 cm en una altra i capses de %3 cm en una tercera.</translation>
    </message>
    <message>
        <source>Se apilan cajas de %1 cm de alto en una columna y cajas de %2 cm en otra.</source>
        <translation>S&apos;apilen capses de %1 cm d&apos;alt en una columna i capses de %2 cm en una altra.</translation>
    </message>
    <message>
        <source>¿A qué altura, la menor posible, quedan las tres columnas igual de altas? Escríbela en centímetros.</source>
        <translation>A quina altura, la més petita possible, queden les tres columnes igual d&apos;altes? Escriu-la en centímetres.</translation>
    </message>
    <message>
        <source>¿A qué altura, la menor posible, quedan las dos columnas igual de altas? Escríbela en centímetros.</source>
        <translation>A quina altura, la més petita possible, queden les dues columnes igual d&apos;altes? Escriu-la en centímetres.</translation>
    </message>
    <message>
        <source>La altura tiene que ser un número exacto de cajas en cada columna, y la menor posible: se busca un múltiplo común, el menor</source>
        <translation>L&apos;altura ha de ser un nombre exacte de capses en cada columna, i la més petita possible: es busca un múltiple comú, el més petit</translation>
    </message>
    <message>
        <source>Las columnas quedan igual de altas a %1 cm.</source>
        <translation>Les columnes queden igual d&apos;altes a %1 cm.</translation>
    </message>
    <message>
        <source>Ana va a la piscina cada %1 días; Luis, cada %2; y Marta, cada %3. Hoy han coincidido los tres. ¿Dentro de cuántos días volverán a coincidir?</source>
        <extracomment>%1, %2 and %3 are how often each one goes to the pool, in days</extracomment>
        <translation>L&apos;Anna va a la piscina cada %1 dies; en Lluís, cada %2; i la Marta, cada %3. Avui han coincidit tots tres. D&apos;aquí a quants dies tornaran a coincidir?</translation>
    </message>
    <message>
        <source>Ana va a la piscina cada %1 días, y Luis, cada %2. Hoy han coincidido. ¿Dentro de cuántos días volverán a coincidir?</source>
        <translation>L&apos;Anna va a la piscina cada %1 dies, i en Lluís, cada %2. Avui han coincidit. D&apos;aquí a quants dies tornaran a coincidir?</translation>
    </message>
    <message>
        <source>Vuelven a coincidir cuando han pasado un número exacto de veces los días de cada uno, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>Tornen a coincidir quan han passat un nombre exacte de vegades els dies de cadascú, tan aviat com sigui possible: es busca un múltiple comú, el més petit</translation>
    </message>
    <message>
        <source>Volverán a coincidir dentro de %1 días.</source>
        <translation>Tornaran a coincidir d&apos;aquí a %1 dies.</translation>
    </message>
    <message>
        <source>días</source>
        <extracomment>The unit after the answer in the key, &quot;12 días&quot;</extracomment>
        <translation>dies</translation>
    </message>
    <message>
        <source>%1, es decir, el %2 de %3</source>
        <extracomment>%1 says what the problem asks for and why; %2 is m.c.d. or m.c.m.; %3 lists the numbers, &quot;12 y 18&quot;</extracomment>
        <translation>%1, és a dir, el %2 de %3</translation>
    </message>
    <message>
        <source>Qué se busca</source>
        <translation>Què es busca</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>A las siete de la mañana, el termómetro marcaba %1 grados bajo cero. Hasta el mediodía, la temperatura subió %2 grados. ¿Qué temperatura marcaba al mediodía?</source>
        <extracomment>%1 is how many degrees below zero, %2 how many degrees it rose</extracomment>
        <translation>A les set del matí, el termòmetre marcava %1 graus sota zero. Fins al migdia, la temperatura va pujar %2 graus. Quina temperatura marcava al migdia?</translation>
    </message>
    <message>
        <source>Al mediodía marcaba %1.</source>
        <extracomment>%1 is a temperature, &quot;−3 °C&quot;</extracomment>
        <translation>Al migdia marcava %1.</translation>
    </message>
    <message>
        <source>Los grados bajo cero se escriben con − y lo que sube la temperatura, con +: 4 grados bajo cero son −4 °C, y subir 6 grados es sumar 6</source>
        <translation>Els graus sota zero s&apos;escriuen amb − i el que puja la temperatura, amb +: 4 graus sota zero són −4 °C, i pujar 6 graus és sumar 6</translation>
    </message>
    <message>
        <source>Por la tarde, el termómetro marcaba %1 grados. Por la noche, la temperatura bajó %2 grados. ¿Qué temperatura marcaba por la noche?</source>
        <extracomment>%1 is a temperature in degrees, %2 how many degrees it fell</extracomment>
        <translation>A la tarda, el termòmetre marcava %1 graus. A la nit, la temperatura va baixar %2 graus. Quina temperatura marcava a la nit?</translation>
    </message>
    <message>
        <source>Por la noche marcaba %1.</source>
        <extracomment>%1 is a temperature, &quot;−3 °C&quot;</extracomment>
        <translation>A la nit marcava %1.</translation>
    </message>
    <message>
        <source>Lo que baja la temperatura se escribe con − y lo que sube, con +: bajar 6 grados es sumar −6, y por debajo de 0 los grados son negativos</source>
        <translation>El que baixa la temperatura s&apos;escriu amb − i el que puja, amb +: baixar 6 graus és sumar −6, i per sota de 0 els graus són negatius</translation>
    </message>
    <message>
        <source>Un ascensor está en la planta %1. Baja %2 plantas para ir al aparcamiento. ¿En qué planta se detiene? (La planta baja es la 0 y los sótanos tienen número negativo.)</source>
        <extracomment>%1 is the floor the lift is on, %2 how many floors it goes down</extracomment>
        <translation>Un ascensor és a la planta %1. Baixa %2 plantes per anar a l&apos;aparcament. A quina planta s&apos;atura? (La planta baixa és la 0 i els soterranis tenen número negatiu.)</translation>
    </message>
    <message>
        <source>planta %1</source>
        <extracomment>The answer in the key, %1 a floor&apos;s number, &quot;planta −2&quot;</extracomment>
        <translation>planta %1</translation>
    </message>
    <message>
        <source>Se detiene en la planta %1.</source>
        <translation>S&apos;atura a la planta %1.</translation>
    </message>
    <message>
        <source>Se detiene en la planta %1, el sótano %2.</source>
        <extracomment>%1 is a floor below 0, &quot;−2&quot;; %2 the same as a basement&apos;s number, &quot;2&quot;</extracomment>
        <translation>S&apos;atura a la planta %1, el soterrani %2.</translation>
    </message>
    <message>
        <source>Las plantas que se bajan se escriben con − y las que se suben, con +; los sótanos son plantas negativas: bajar 3 plantas es sumar −3, y el segundo sótano es la planta −2</source>
        <translation>Les plantes que es baixen s&apos;escriuen amb − i les que es pugen, amb +; els soterranis són plantes negatives: baixar 3 plantes és sumar −3, i el segon soterrani és la planta −2</translation>
    </message>
    <message>
        <source>Un submarino navega a %1 metros bajo el nivel del mar. Sube %2 metros. ¿A qué altura respecto del nivel del mar está ahora?</source>
        <extracomment>%1 is how many metres below sea level, %2 how many metres it goes up</extracomment>
        <translation>Un submarí navega a %1 metres sota el nivell del mar. Puja %2 metres. A quina altura respecte del nivell del mar és ara?</translation>
    </message>
    <message>
        <source>Está a %1 m de altitud, es decir, a %2 m bajo el nivel del mar.</source>
        <extracomment>%1 is the altitude, &quot;−20&quot;; %2 the same below sea level, &quot;20&quot;</extracomment>
        <translation>És a %1 m d&apos;altitud, és a dir, a %2 m sota el nivell del mar.</translation>
    </message>
    <message>
        <source>Lo que está bajo el nivel del mar se escribe con − y lo que se sube, con +: 30 metros bajo el nivel del mar son −30 m, y subir 10 metros es sumar 10</source>
        <translation>El que és sota el nivell del mar s&apos;escriu amb − i el que es puja, amb +: 30 metres sota el nivell del mar són −30 m, i pujar 10 metres és sumar 10</translation>
    </message>
    <message>
        <source>Luis tiene %1 € en su cuenta. Paga un recibo de %2 € y después ingresa %3 €. ¿Cuál es su saldo?</source>
        <extracomment>%1 is what the account has, %2 the bill paid, %3 what is paid in, all in euros</extracomment>
        <translation>En Lluís té %1 € al seu compte. Paga un rebut de %2 € i després hi ingressa %3 €. Quin és el seu saldo?</translation>
    </message>
    <message>
        <source>Su saldo es %1 €.</source>
        <translation>El seu saldo és %1 €.</translation>
    </message>
    <message>
        <source>Su saldo es %1 €: debe %2 € al banco.</source>
        <extracomment>%1 is the balance below 0, &quot;−5&quot;; %2 what is owed, &quot;5&quot;</extracomment>
        <translation>El seu saldo és %1 €: deu %2 € al banc.</translation>
    </message>
    <message>
        <source>Lo que se tiene o se ingresa se escribe con + y lo que se paga o se debe, con −: pagar 8 € es sumar −8, y deber 8 € es tener −8 €</source>
        <translation>El que es té o s&apos;ingressa s&apos;escriu amb + i el que es paga o es deu, amb −: pagar 8 € és sumar −8, i deure 8 € és tenir −8 €</translation>
    </message>
    <message>
        <source>Un sabio griego nació en el año %1 antes de Cristo y vivió %2 años. ¿En qué año murió? (No hubo año 0: después del año 1 a. C. vino el 1 d. C.)</source>
        <extracomment>%1 is a year before Christ, %2 how many years the sage lived</extracomment>
        <translation>Un savi grec va néixer l&apos;any %1 abans de Crist i va viure %2 anys. En quin any va morir? (No hi va haver any 0: després de l&apos;any 1 aC va venir l&apos;1 dC.)</translation>
    </message>
    <message>
        <source>Murió en el año %1.</source>
        <extracomment>%1 is a year with its era, &quot;30 a. C.&quot;</extracomment>
        <translation>Va morir l&apos;any %1.</translation>
    </message>
    <message>
        <source>Murió en el año %1: como no hay año 0, al pasar de antes a después de Cristo se suma 1.</source>
        <extracomment>%1 is a year with its era, &quot;12 d. C.&quot;</extracomment>
        <translation>Va morir l&apos;any %1: com que no hi ha any 0, en passar d&apos;abans a després de Crist se suma 1.</translation>
    </message>
    <message>
        <source>Los años antes de Cristo se escriben con − y los años que pasan se suman: el año 30 a. C. es −30, y 10 años después es −30 + 10</source>
        <translation>Els anys abans de Crist s&apos;escriuen amb − i els anys que passen se sumen: l&apos;any 30 aC és −30, i 10 anys després és −30 + 10</translation>
    </message>
    <message>
        <source>%1. La operación es %2.</source>
        <extracomment>%1 says which amounts carry &quot;−&quot; and which &quot;+&quot;; %2 is the operation, &quot;−5 + 8&quot;</extracomment>
        <translation>%1. L&apos;operació és %2.</translation>
    </message>
    <message>
        <source>Problema con números enteros</source>
        <translation>Problema amb nombres enters</translation>
    </message>
    <message>
        <source>%1 a. C.</source>
        <translation>%1 aC</translation>
    </message>
    <message>
        <source>%1 d. C.</source>
        <translation>%1 dC</translation>
    </message>
    <message>
        <source>Baldosas para un suelo</source>
        <translation>Rajoles per a un terra</translation>
    </message>
    <message>
        <source>Cuerdas en trozos iguales</source>
        <translation>Cordes en trossos iguals</translation>
    </message>
    <message>
        <source>Lápices en paquetes iguales</source>
        <translation>Llapis en paquets iguals</translation>
    </message>
    <message>
        <source>Alumnos en equipos iguales</source>
        <translation>Alumnes en equips iguals</translation>
    </message>
    <message>
        <source>Autobuses que salen de la misma parada</source>
        <translation>Autobusos que surten de la mateixa parada</translation>
    </message>
    <message>
        <source>Faros que se encienden a la vez</source>
        <translation>Fars que s&apos;encenen alhora</translation>
    </message>
    <message>
        <source>Columnas de cajas igual de altas</source>
        <translation>Columnes de caixes igual d&apos;altes</translation>
    </message>
    <message>
        <source>Amigos que coinciden en la piscina</source>
        <translation>Amics que coincideixen a la piscina</translation>
    </message>
    <message>
        <source>La temperatura bajo cero sube</source>
        <translation>La temperatura sota zero puja</translation>
    </message>
    <message>
        <source>La temperatura baja por la noche</source>
        <translation>La temperatura baixa a la nit</translation>
    </message>
    <message>
        <source>Un ascensor baja al aparcamiento</source>
        <translation>Un ascensor baixa a l&apos;aparcament</translation>
    </message>
    <message>
        <source>Un submarino sube</source>
        <translation>Un submarí puja</translation>
    </message>
    <message>
        <source>Un recibo y un ingreso en una cuenta</source>
        <translation>Un rebut i un ingrés en un compte</translation>
    </message>
    <message>
        <source>Un sabio nacido antes de Cristo</source>
        <translation>Un savi nascut abans de Crist</translation>
    </message>
</context>
<context>
    <name>procedure</name>
    <message>
        <source>Cambio de base de %1</source>
        <translation>Canvi de base de %1</translation>
    </message>
    <message>
        <source>En base %1</source>
        <extracomment>%1 is a base: &quot;En base 2&quot;</extracomment>
        <translation>En base %1</translation>
    </message>
    <message>
        <source>Operaciones combinadas: la operación de la calculadora</source>
        <translation>Operacions combinades: l&apos;operació de la calculadora</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Escribe un número en N, o elige uno de la serie, para ver cómo se descompone y cómo se escribe en cada base.</source>
        <extracomment>N is the name of the number&apos;s field in the main window</extracomment>
        <translation>Escriu un nombre a N, o tria&apos;n un de la sèrie, per veure com es descompon i com s&apos;escriu en cada base.</translation>
    </message>
    <message>
        <source>m.c.d. y m.c.m. de la serie</source>
        <translation>m.c.d. i m.c.m. de la sèrie</translation>
    </message>
    <message>
        <source>Añade al menos dos números a la serie para ver cómo se calculan su m.c.d. y su m.c.m.</source>
        <translation>Afegeix almenys dos nombres a la sèrie per veure com es calculen el seu m.c.d. i el seu m.c.m.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Aciertos: %1 de %2, con pistas: %3</source>
        <extracomment>%1 answers right out of %2, %3 of them with hints</extracomment>
        <translation>Encerts: %1 de %2, amb pistes: %3</translation>
    </message>
    <message>
        <source>Paso %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step itself, &quot;180 : 2 = 90&quot;</extracomment>
        <translation>Pas %1: %2</translation>
    </message>
    <message>
        <source>ningún ejercicio hecho todavía</source>
        <translation>cap exercici fet encara</translation>
    </message>
    <message>
        <source>%1 hecho, %2 bien sin ayuda, %3 con pistas, racha de %4</source>
        <extracomment>%1 exercises done, %2 right without help, %3 right with hints; %4 right in a row</extracomment>
        <translation>%1 fet, %2 bé sense ajuda, %3 amb pistes, ratxa de %4</translation>
    </message>
    <message>
        <source>%1 hechos, %2 bien sin ayuda, %3 con pistas, racha de %4</source>
        <translation>%1 fets, %2 bé sense ajuda, %3 amb pistes, ratxa de %4</translation>
    </message>
    <message>
        <source>Tu progreso</source>
        <translation>El teu progrés</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>Hechos</source>
        <translation>Fets</translation>
    </message>
    <message>
        <source>Bien sin ayuda</source>
        <translation>Bé sense ajuda</translation>
    </message>
    <message>
        <source>Con pistas</source>
        <translation>Amb pistes</translation>
    </message>
    <message>
        <source>Racha</source>
        <translation>Ratxa</translation>
    </message>
    <message>
        <source>Todavía no has hecho ningún ejercicio.</source>
        <translation>Encara no has fet cap exercici.</translation>
    </message>
    <message>
        <source>Ningún tipo de ejercicio necesita repaso por ahora.</source>
        <translation>Cap tipus d&apos;exercici no necessita repàs de moment.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>%1 is the name of a kind of exercise, quoted in a list</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Para repasar: %1 (menos de 7 de cada 10 bien sin ayuda).</source>
        <extracomment>%1 lists the kinds of exercise to go over, &quot;«m.c.d.» y «Pasar a base b»&quot;</extracomment>
        <translation>Per repassar: %1 (menys de 7 de cada 10 bé sense ajuda).</translation>
    </message>
    <message>
        <source>Saltados</source>
        <translation>Saltats</translation>
    </message>
    <message>
        <source>%1 de enero de %2</source>
        <extracomment>%1 is the day of the month, %2 the year; a pattern for each month</extracomment>
        <translation>%1 de gener de %2</translation>
    </message>
    <message>
        <source>%1 de febrero de %2</source>
        <translation>%1 de febrer de %2</translation>
    </message>
    <message>
        <source>%1 de marzo de %2</source>
        <translation>%1 de març de %2</translation>
    </message>
    <message>
        <source>%1 de abril de %2</source>
        <translation>%1 d&apos;abril de %2</translation>
    </message>
    <message>
        <source>%1 de mayo de %2</source>
        <translation>%1 de maig de %2</translation>
    </message>
    <message>
        <source>%1 de junio de %2</source>
        <translation>%1 de juny de %2</translation>
    </message>
    <message>
        <source>%1 de julio de %2</source>
        <translation>%1 de juliol de %2</translation>
    </message>
    <message>
        <source>%1 de agosto de %2</source>
        <translation>%1 d&apos;agost de %2</translation>
    </message>
    <message>
        <source>%1 de septiembre de %2</source>
        <translation>%1 de setembre de %2</translation>
    </message>
    <message>
        <source>%1 de octubre de %2</source>
        <translation>%1 d&apos;octubre de %2</translation>
    </message>
    <message>
        <source>%1 de noviembre de %2</source>
        <translation>%1 de novembre de %2</translation>
    </message>
    <message>
        <source>%1 de diciembre de %2</source>
        <translation>%1 de desembre de %2</translation>
    </message>
    <message>
        <source>Progreso en «Practicar»</source>
        <translation>Progrés en «Practicar»</translation>
    </message>
    <message>
        <source>Nombre: %1</source>
        <extracomment>the pupil&apos;s name</extracomment>
        <translation>Nom: %1</translation>
    </message>
    <message>
        <source>Curso: %1</source>
        <extracomment>the pupil&apos;s class, &quot;1º ESO B&quot;</extracomment>
        <translation>Curs: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <extracomment>%1 is the day the report is made, &quot;17 de diciembre de 2026&quot;</extracomment>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Todavía no hay ningún ejercicio hecho.</source>
        <translation>Encara no hi ha cap exercici fet.</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Bé</translation>
    </message>
    <message>
        <source>Pistas</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Hechos: ejercicios contestados o cuya solución se vio. Bien: bien sin ayuda. Pistas: bien con pistas. Saltados: dejados sin contestar para pedir otro.</source>
        <translation>Fets: exercicis contestats o dels quals es va veure la solució. Bé: bé sense ajuda. Pistes: bé amb pistes. Saltats: deixats sense contestar per demanar-ne un altre.</translation>
    </message>
</context>
<context>
    <name>questions</name>
    <message>
        <source>Descompón %1 en factores primos.</source>
        <translation>Descompon %1 en factors primers.</translation>
    </message>
    <message>
        <source>Calcula el %1 de %2.</source>
        <extracomment>%1 is m.c.d. or m.c.m.; %2 lists the numbers, &quot;12, 18 y 25&quot;</extracomment>
        <translation>Calcula el %1 de %2.</translation>
    </message>
    <message>
        <source>Escribe %1 en base %2.</source>
        <extracomment>%1 is a number, %2 a base</extracomment>
        <translation>Escriu %1 en base %2.</translation>
    </message>
    <message>
        <source>¿Cuánto vale %1 en base %2? Escríbelo en base 10.</source>
        <extracomment>%1 is a number&apos;s digits, %2 the base they are written in</extracomment>
        <translation>Quant val %1 en base %2? Escriu-lo en base 10.</translation>
    </message>
    <message>
        <source>¿Es primo %1? Responde «%2» o «%3»; si no lo es, escribe también un divisor suyo distinto de 1 y de %1.</source>
        <extracomment>%1 is a number; %2 and %3 are the words the answer starts with, yes and no</extracomment>
        <translation>%1 és primer? Respon «%2» o «%3»; si no ho és, escriu també un divisor seu diferent d&apos;1 i de %1.</translation>
    </message>
    <message>
        <source>Escribe todos los divisores de %1, separados por comas.</source>
        <translation>Escriu tots els divisors de %1, separats per comes.</translation>
    </message>
    <message>
        <source>%1 en base %2: %3</source>
        <extracomment>%1 is a number, %3 its digits in base %2</extracomment>
        <translation>%1 en base %2: %3</translation>
    </message>
    <message>
        <source>%1 en base %2 = %3</source>
        <extracomment>%1 are a number&apos;s digits in base %2, %3 its value in base 10</extracomment>
        <translation>%1 en base %2 = %3</translation>
    </message>
    <message>
        <source>%1 es primo</source>
        <translation>%1 és primer</translation>
    </message>
    <message>
        <source>%1 no es primo: %2</source>
        <extracomment>%1 is a number; %2 shows it as a product, &quot;91 = 7 · 13&quot;</extracomment>
        <translation>%1 no és primer: %2</translation>
    </message>
    <message>
        <source>Quita los paréntesis y calcula: %1</source>
        <translation>Treu els parèntesis i calcula: %1</translation>
    </message>
    <message>
        <source>Calcula aplicando la regla de los signos: %1</source>
        <translation>Calcula aplicant la regla dels signes: %1</translation>
    </message>
    <message>
        <source>Calcula respetando la jerarquía de las operaciones: %1</source>
        <translation>Calcula respectant la jerarquia de les operacions: %1</translation>
    </message>
    <message>
        <source>Calcula: %1</source>
        <extracomment>%1 is an operation with integers, &quot;−3 + (−5) · 2&quot;</extracomment>
        <translation>Calcula: %1</translation>
    </message>
    <message>
        <source>Escribe el signo &lt; o &gt; que va entre %1 y %2.</source>
        <translation>Escriu el signe &lt; o &gt; que va entre %1 i %2.</translation>
    </message>
    <message>
        <source>Ordena de menor a mayor: %1.</source>
        <extracomment>%1 lists the numbers, &quot;5, −3, 0 y −8&quot;</extracomment>
        <translation>Ordena de menor a major: %1.</translation>
    </message>
    <message>
        <source>(no hay año 0)</source>
        <translation>(no hi ha any 0)</translation>
    </message>
    <message>
        <source>sí</source>
        <extracomment>the key of &quot;is it prime?&quot;: yes, or no and a divisor</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>no, %1</source>
        <translation>no, %1</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>Nombre: ______________________________   Curso: __________   Fecha: ____________</source>
        <extracomment>The line where a pupil writes name, class and date; the blanks are the room to write in</extracomment>
        <translation>Nom: ______________________________   Curs: __________   Data: ____________</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Full d&apos;exercicis</translation>
    </message>
    <message>
        <source>Hoja de ejercicios — Versión %1</source>
        <extracomment>%1 is the version&apos;s letter, A, B, C...</extracomment>
        <translation>Full d&apos;exercicis — Versió %1</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>Soluciones — Versión %1</source>
        <extracomment>%1 is the version&apos;s letter, A, B, C...</extracomment>
        <translation>Solucions — Versió %1</translation>
    </message>
    <message>
        <source>Nivel %1.</source>
        <translation>Nivell %1.</translation>
    </message>
    <message>
        <source>Números de %1 a %2.</source>
        <translation>Nombres de %1 a %2.</translation>
    </message>
    <message>
        <source>Semilla %1 (la misma semilla da las mismas hojas).</source>
        <extracomment>%1 is the number the sheet&apos;s exercises were drawn from</extracomment>
        <translation>Llavor %1 (la mateixa llavor dona els mateixos fulls).</translation>
    </message>
    <message>
        <source>Respuesta: ________________________________________</source>
        <extracomment>The line a pupil writes the answer on; the blank is the room to write in</extracomment>
        <translation>Resposta: ________________________________________</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo sale 1 ejercicio distinto en alguna versión, no %1.</source>
        <extracomment>%1 is how many exercises were asked for</extracomment>
        <translation>Amb aquests tipus d&apos;exercici i aquests nombres només surt 1 exercici diferent en alguna versió, no %1.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo sale 1 ejercicio distinto, no %1.</source>
        <translation>Amb aquests tipus d&apos;exercici i aquests nombres només surt 1 exercici diferent, no %1.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo salen %1 ejercicios distintos en alguna versión, no %2.</source>
        <extracomment>%1 is how many different exercises came out, %2 how many were asked for</extracomment>
        <translation>Amb aquests tipus d&apos;exercici i aquests nombres només surten %1 exercicis diferents en alguna versió, no %2.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo salen %1 ejercicios distintos, no %2.</source>
        <translation>Amb aquests tipus d&apos;exercici i aquests nombres només surten %1 exercicis diferents, no %2.</translation>
    </message>
    <message>
        <source>Respuesta: ____________________</source>
        <extracomment>The line a pupil writes the answer on, in half the page&apos;s width</extracomment>
        <translation>Resposta: ____________________</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Ahora, %1: %2</source>
        <extracomment>%1 is the next greatest common divisor to work out, &quot;m.c.d.(6, 10)&quot;; %2 the first line of its working</extracomment>
        <translation>Ara, %1: %2</translation>
    </message>
    <message>
        <source>%1 no tiene factores primos</source>
        <translation>%1 no té factors primers</translation>
    </message>
    <message>
        <source>Toma cada primo que aparece, con el mayor exponente con que aparece, y multiplícalos</source>
        <translation>Pren cada primer que apareix, amb el major exponent amb què apareix, i multiplica&apos;ls</translation>
    </message>
    <message>
        <source>%1, resto %2</source>
        <extracomment>%1 is a division, &quot;45 : 2 = 22&quot;; %2 its remainder</extracomment>
        <translation>%1, residu %2</translation>
    </message>
    <message>
        <source>%1, resto %2, que se escribe %3</source>
        <extracomment>%1 is a division, &quot;45 : 16 = 2&quot;; %2 its remainder, %3 the digit for it, &quot;13&quot; and &quot;D&quot;</extracomment>
        <translation>%1, residu %2, que s&apos;escriu %3</translation>
    </message>
    <message>
        <source>Escribe los restos del último al primero</source>
        <translation>Escriu els residus de l&apos;últim al primer</translation>
    </message>
    <message>
        <source>%1 vale %2: %3</source>
        <extracomment>%1 is a digit written with a letter, &quot;B&quot;; %2 its value, &quot;11&quot;; %3 what it is worth in its place, &quot;11 · 16² = 2816&quot;</extracomment>
        <translation>%1 val %2: %3</translation>
    </message>
    <message>
        <source>Suma los resultados</source>
        <translation>Suma els resultats</translation>
    </message>
    <message>
        <source>Basta probar %1: no hay ninguno tan pequeño</source>
        <extracomment>%1 names the primes to try, &quot;los primos hasta √3, que está entre 1 y 2&quot;</extracomment>
        <translation>N&apos;hi ha prou de provar els %1: no n&apos;hi ha cap de tan petit</translation>
    </message>
    <message>
        <source>Basta probar %1: %2</source>
        <extracomment>%1 names the primes to try, &quot;los primos hasta √91, que está entre 9 y 10&quot;; %2 lists them</extracomment>
        <translation>N&apos;hi ha prou de provar els %1: %2</translation>
    </message>
    <message>
        <source>Los divisores van por parejas cuyo producto es %1: búscalas probando desde 1 hasta %2</source>
        <extracomment>%1 is a number; %2 its square root, &quot;√36 = 6&quot; or &quot;√40, que está entre 6 y 7&quot;</extracomment>
        <translation>Els divisors van per parelles el producte de les quals és %1: busca-les provant des d&apos;1 fins a %2</translation>
    </message>
</context>
<context>
    <name>writing</name>
    <message>
        <source>m.c.d.</source>
        <translation>m.c.d.</translation>
    </message>
    <message>
        <source>m.c.m.</source>
        <translation>m.c.m.</translation>
    </message>
    <message>
        <source> y </source>
        <extracomment>joins the last two items of a list: &quot;a, b y c&quot;; keep the spaces</extracomment>
        <translation> i </translation>
    </message>
    <message>
        <source>los %1 números</source>
        <extracomment>many numbers named at once; %1 is how many</extracomment>
        <translation>els %1 nombres</translation>
    </message>
    <message>
        <source>%1 y no sobra nada</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 7 = 13&quot;</extracomment>
        <translation>%1 i no sobra res</translation>
    </message>
    <message>
        <source>%1 y sobra 1</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 9 = 10&quot;</extracomment>
        <translation>%1 i sobra 1</translation>
    </message>
    <message>
        <source>%1 y sobran %2</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 8 = 11&quot;, %2 the remainder</extracomment>
        <translation>%1 i sobren %2</translation>
    </message>
    <message>
        <source>%1, que está entre %2 y %3</source>
        <extracomment>%1 is a square root, &quot;√97&quot;; %2 and %3 the whole numbers it lies between</extracomment>
        <translation>%1, que és entre %2 i %3</translation>
    </message>
    <message>
        <source>los primos hasta %1</source>
        <extracomment>%1 is a square root: &quot;√97, que está entre 9 y 10&quot; or &quot;√49 = 7&quot;</extracomment>
        <translation>primers fins a %1</translation>
    </message>
</context>
</TS>
