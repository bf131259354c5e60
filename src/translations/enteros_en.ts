<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
<context>
    <name>Calc</name>
    <message>
        <source>Error: falta principi</source>
        <translation>Error: start missing</translation>
    </message>
    <message>
        <source>Error: falta final</source>
        <translation>Error: end missing</translation>
    </message>
    <message>
        <source>Error: caràcter no vàlid</source>
        <translation>Error: character not valid</translation>
    </message>
    <message>
        <source>Error: Falta operador</source>
        <translation>Error: Operator missing</translation>
    </message>
    <message>
        <source>Error: Falta operand</source>
        <translation>Error: Operand missing</translation>
    </message>
    <message>
        <source>Error: parèntesis</source>
        <extracomment>%1 is &gt; or &lt;: more &quot;(&quot; than &quot;)&quot; or fewer</extracomment>
        <translation>Error: brackets</translation>
    </message>
    <message>
        <source> Nº &quot;(&quot;  %1  Nº &quot;)&quot;</source>
        <translation> No. &quot;(&quot;  %1  No. &quot;)&quot;</translation>
    </message>
    <message>
        <source>Divisió per zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>No es pot calcular la potència</source>
        <translation>The power cannot be calculated</translation>
    </message>
    <message>
        <source>* Error de factorial *</source>
        <translation>* Factorial error *</translation>
    </message>
    <message>
        <source>No es pot calcular &gt;170 ! ni negatius</source>
        <translation>Cannot calculate &gt;170 ! nor negatives</translation>
    </message>
</context>
<context>
    <name>FHoja</name>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Ejercicios:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>&amp;Cuántos:</source>
        <translation>How &amp;many:</translation>
    </message>
    <message>
        <source>Cuántos ejercicios</source>
        <translation>How many exercises</translation>
    </message>
    <message>
        <source>Nú&amp;meros por m.c.d. o m.c.m.:</source>
        <translation>Numbers per HCF or &amp;LCM:</translation>
    </message>
    <message>
        <source>Números por m.c.d. o m.c.m.</source>
        <translation>Numbers per HCF or LCM</translation>
    </message>
    <message>
        <source>Según el nivel</source>
        <translation>By the level</translation>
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
        <translation>Solutions with the working</translation>
    </message>
    <message>
        <source>Soluciones con el &amp;procedimiento</source>
        <translation>Solutions with the &amp;working</translation>
    </message>
    <message>
        <source>&amp;Semilla:</source>
        <translation>See&amp;d:</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>&amp;Otra</source>
        <translation>&amp;Another</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Another seed</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Guardar la hoja</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FPractica</name>
    <message>
        <source>Practicar</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>&amp;Ejercicio:</source>
        <translation>E&amp;xercise:</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>&amp;Sentido:</source>
        <translation>&amp;Direction:</translation>
    </message>
    <message>
        <source>Sentido</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Los dos, al azar</source>
        <translation>Both, at random</translation>
    </message>
    <message>
        <source>De base 10 a base 2</source>
        <translation>From base 10 to base 2</translation>
    </message>
    <message>
        <source>De base 2 a base 10</source>
        <translation>From base 2 to base 10</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Nuevo ejercicio</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>&amp;Usar la serie</source>
        <translation>&amp;Use the series</translation>
    </message>
    <message>
        <source>Usar la serie</source>
        <translation>Use the series</translation>
    </message>
    <message>
        <source>Elige un ejercicio y pulsa «Nuevo».</source>
        <translation>Choose an exercise and press “New”.</translation>
    </message>
    <message>
        <source>&amp;Respuesta:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>El resultado, o tus líneas de cálculo (Mayús+Intro para una línea nueva)</source>
        <translation>The result, or your lines of working (Shift+Enter for a new line)</translation>
    </message>
    <message>
        <source>&amp;Comprobar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Comprobar la respuesta</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>&amp;Pista</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Pista: el siguiente paso</source>
        <translation>Hint: the next step</translation>
    </message>
    <message>
        <source>&amp;Ver solución</source>
        <translation>&amp;Show solution</translation>
    </message>
    <message>
        <source>Ver la solución</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <source>&amp;Hoja de ejercicios...</source>
        <translation>&amp;Worksheet...</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Puntuación</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Progreso guardado</source>
        <translation>Saved progress</translation>
    </message>
    <message>
        <source>Pro&amp;greso...</source>
        <translation>Pro&amp;gress...</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FPrin</name>
    <message>
        <source>más</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>menos</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>por</source>
        <translation>times</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>potencia</source>
        <translation>power</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>abre paréntesis</source>
        <translation>open bracket</translation>
    </message>
    <message>
        <source>cierra paréntesis</source>
        <translation>close bracket</translation>
    </message>
    <message>
        <source>nuevo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>factorización</source>
        <translation>factorisation</translation>
    </message>
    <message>
        <source>Expresión en base B</source>
        <translation>Written in base B</translation>
    </message>
    <message>
        <source>Base elegida</source>
        <translation>Chosen base</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>quitar número</source>
        <translation>remove the number</translation>
    </message>
    <message>
        <source>Letras de la serie</source>
        <translation>Letters of the series</translation>
    </message>
    <message>
        <source>mcd</source>
        <translation>HCF</translation>
    </message>
    <message>
        <source>MCM</source>
        <translation>LCM</translation>
    </message>
    <message>
        <source>Operación </source>
        <translation>Operation </translation>
    </message>
    <message>
        <source>Operación</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>igual</source>
        <translation>equals</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Letras</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>reset operación</source>
        <translation>clear the operation</translation>
    </message>
    <message>
        <source>Calculando…  (Esc para cancelar)</source>
        <translation>Calculating…  (Esc to cancel)</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>A&amp;prender</source>
        <translation>&amp;Learn</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contacto...</source>
        <translation>Contact...</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Procedimiento...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>Practicar...</source>
        <translation>Practice...</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Números enteros</source>
        <translation>Integers</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>No se puede abrir la utilidad</source>
        <translation>The tool cannot be opened</translation>
    </message>
    <message>
        <source>No calculable (N &gt; 170)</source>
        <translation>Not computable (N &gt; 170)</translation>
    </message>
    <message>
        <source>Expresión incorrecta en base %1</source>
        <translation>Wrong number in base %1</translation>
    </message>
    <message>
        <source>Error de magnitud</source>
        <translation>Size error</translation>
    </message>
    <message>
        <source>Supera el límite para enteros grandes</source>
        <translation>Beyond the limit for large integers</translation>
    </message>
    <message>
        <source>No se puede calcular el MCM</source>
        <translation>The LCM cannot be calculated</translation>
    </message>
    <message>
        <source>Superado el límite para enteros grandes: %1</source>
        <translation>Limit for large integers exceeded: %1</translation>
    </message>
    <message>
        <source>Valor no permitido</source>
        <translation>Value not allowed</translation>
    </message>
    <message>
        <source>Sólo enteros positivos</source>
        <translation>Positive integers only</translation>
    </message>
    <message>
        <source>Número repetido</source>
        <translation>Repeated number</translation>
    </message>
    <message>
        <source>Ya está en la lista</source>
        <translation>It is already in the list</translation>
    </message>
    <message>
        <source>Serie completa</source>
        <translation>Series full</translation>
    </message>
    <message>
        <source>La serie ya tiene 20 números</source>
        <translation>The series already has 20 numbers</translation>
    </message>
    <message>
        <source>Confirmar reset</source>
        <translation>Confirm reset</translation>
    </message>
    <message>
        <source>¿Eliminar todos los números?</source>
        <translation>Remove all the numbers?</translation>
    </message>
</context>
<context>
    <name>FProced</name>
    <message>
        <source>Procedimiento</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>&amp;Operación:</source>
        <translation>&amp;Operation:</translation>
    </message>
    <message>
        <source>Operación combinada</source>
        <translation>Combined operation</translation>
    </message>
    <message>
        <source>por ejemplo 14 + (3 − 5) · 6 − 2 · (−5)</source>
        <translation>for example 14 + (3 − 5) × 6 − 2 × (−5)</translation>
    </message>
    <message>
        <source>Escribe una operación con números enteros: + − · (o *) : (o /) ^, paréntesis, |…|, √ y op(…)</source>
        <translation>Write an operation with integers: + − × (or *) ÷ (or /) ^, brackets, |…|, √ and op(…)</translation>
    </message>
    <message>
        <source>Una operación en cada línea</source>
        <translation>One operation on each line</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar el procedimiento</source>
        <translation>Copy the working</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>S&amp;ave...</translation>
    </message>
    <message>
        <source>Guardar el procedimiento</source>
        <translation>Save the working</translation>
    </message>
    <message>
        <source>Reducir el texto</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>Tamaño del texto</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Ampliar el texto</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reducir el texto (Ctrl −)</source>
        <translation>Smaller text (Ctrl −)</translation>
    </message>
    <message>
        <source>Ampliar el texto (Ctrl +)</source>
        <translation>Larger text (Ctrl +)</translation>
    </message>
    <message>
        <source>Tamaño del texto; Ctrl 0 lo devuelve al 100 %</source>
        <translation>Text size; Ctrl 0 sets it back to 100 %</translation>
    </message>
    <message>
        <source>Tamaño normal del texto</source>
        <translation>Normal text size</translation>
    </message>
</context>
<context>
    <name>FProgreso</name>
    <message>
        <source>Progreso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Progreso por tipo de ejercicio</source>
        <translation>Progress by kind of exercise</translation>
    </message>
    <message>
        <source>&amp;Reiniciar progreso...</source>
        <translation>&amp;Reset progress...</translation>
    </message>
    <message>
        <source>Reiniciar progreso</source>
        <translation>Reset progress</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FedTools</name>
    <message>
        <source>Pasar a la lista</source>
        <translation>Move to the list</translation>
    </message>
    <message>
        <source>Nueva utilidad</source>
        <translation>New tool</translation>
    </message>
    <message>
        <source>Quitar utilidad</source>
        <translation>Remove the tool</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Elegir fichero</source>
        <translation>Choose the file</translation>
    </message>
</context>
<context>
    <name>LevelPicker</name>
    <message>
        <source>N&amp;ivel:</source>
        <translation>Lev&amp;el:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Nivel 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Nivel 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Nivel 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Has&amp;ta:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>no se puede dibujar la página</source>
        <translation>the page cannot be drawn</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No hay ninguna aplicación para abrir este fichero.</source>
        <translation>There is no application to open this file.</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>No se puede leer el progreso guardado en «%1»: %2. Se empieza de nuevo.</source>
        <translation>The progress saved in “%1” cannot be read: %2. Starting afresh.</translation>
    </message>
    <message>
        <source>El progreso guardado estaba dañado. Se ha apartado como «%1» y se empieza de nuevo.</source>
        <translation>The saved progress was damaged. It has been set aside as “%1” and starts afresh.</translation>
    </message>
    <message>
        <source>El progreso guardado en «%1» estaba dañado y no se ha podido apartar. Se empieza de nuevo.</source>
        <translation>The progress saved in “%1” was damaged and could not be set aside. Starting afresh.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta «%1»</source>
        <translation>The folder “%1” cannot be created</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Factorización</source>
        <translation>Factorisation</translation>
    </message>
    <message>
        <source>En base B</source>
        <translation>In base B</translation>
    </message>
    <message>
        <source>mcd</source>
        <translation>HCF</translation>
    </message>
    <message>
        <source>MCM</source>
        <translation>LCM</translation>
    </message>
</context>
<context>
    <name>SaveWorking</name>
    <message>
        <source>PDF (*.pdf);;Texto UTF-8 (*.txt)</source>
        <translation>PDF (*.pdf);;UTF-8 text (*.txt)</translation>
    </message>
    <message>
        <source>El fichero «%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TFHoja</name>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Elige al menos un tipo de ejercicio.</source>
        <translation>Choose at least one kind of exercise.</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja.</source>
        <translation>The worksheet cannot be made.</translation>
    </message>
    <message>
        <source>hoja-de-ejercicios-%1.pdf</source>
        <translation>worksheet-%1.pdf</translation>
    </message>
</context>
<context>
    <name>TFPractica</name>
    <message>
        <source>Progreso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Progreso en «%1»: %2.</source>
        <translation>Progress in “%1”: %2.</translation>
    </message>
    <message>
        <source>Resultado de la comprobación</source>
        <translation>Result of the check</translation>
    </message>
    <message>
        <source>Nuevo ejercicio</source>
        <translation>New exercise</translation>
    </message>
    <message>
        <source>Usar la serie</source>
        <translation>Use the series</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>No hay más pasos: escribe tu respuesta o mira la solución.</source>
        <translation>There are no more steps: write your answer or look at the solution.</translation>
    </message>
    <message>
        <source>Puntuación</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>No se puede guardar el progreso en «%1»: %2. Se volverá a intentar con el próximo ejercicio.</source>
        <translation>The progress cannot be saved in “%1”: %2. It will be tried again with the next exercise.</translation>
    </message>
    <message>
        <source>No se puede guardar el progreso en «%1»: %2.</source>
        <translation>The progress cannot be saved in “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>TFProced</name>
    <message>
        <source>Tamaño del texto: %1</source>
        <translation>Text size: %1</translation>
    </message>
    <message>
        <source>procedimiento-%1.pdf</source>
        <translation>working-%1.pdf</translation>
    </message>
    <message>
        <source>procedimiento.pdf</source>
        <translation>working.pdf</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>TFProgreso</name>
    <message>
        <source>Se guarda solo en este ordenador, en «%1»; no se envía a ninguna parte.</source>
        <translation>It is kept only on this computer, in “%1”; it is sent nowhere.</translation>
    </message>
    <message>
        <source>Reiniciar progreso</source>
        <translation>Reset progress</translation>
    </message>
    <message>
        <source>¿Borrar el progreso guardado de todos los tipos de ejercicio? No se puede deshacer.</source>
        <translation>Delete the saved progress of every kind of exercise? It cannot be undone.</translation>
    </message>
</context>
<context>
    <name>TFedTools</name>
    <message>
        <source>Todos los ficheros (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>TFprin</name>
    <message>
        <source>Operaciones con números enteros</source>
        <translation>Operations with integers</translation>
    </message>
    <message>
        <source>Ficheros de texto (*.txt);;Todos (*.*)</source>
        <translation>Text files (*.txt);;All (*.*)</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>La utilidad «%1» no tiene fichero.</source>
        <translation>The tool “%1” has no file.</translation>
    </message>
    <message>
        <source>Los parámetros tienen unas comillas sin cerrar.</source>
        <translation>The parameters have a quote left open.</translation>
    </message>
    <message>
        <source>No existe el directorio de trabajo %1.</source>
        <translation>The working directory %1 does not exist.</translation>
    </message>
    <message>
        <source>No se encuentra el fichero.</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>Más utilidades (%1 a %2)</source>
        <translation>More tools (%1 to %2)</translation>
    </message>
    <message>
        <source>Utilidades %1 a %2</source>
        <translation>Tools %1 to %2</translation>
    </message>
</context>
</TS>
