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
        <translation>&amp;Veure la solució</translation>
    </message>
    <message>
        <source>Ver la solución</source>
        <translation>Veure la solució</translation>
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
        <translation>entre</translation>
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
        <translation>Confirma el reset</translation>
    </message>
    <message>
        <source>¿Eliminar todos los números?</source>
        <translation>Vols eliminar tots els nombres?</translation>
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
</context>
<context>
    <name>TFPractica</name>
    <message>
        <source>Progreso</source>
        <translation>Progrés</translation>
    </message>
    <message>
        <source>Progreso en «%1»: %2.</source>
        <translation>Progrés a «%1»: %2.</translation>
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
</TS>
