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
        <translation>Error: invalid character</translation>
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
        <translation>Cannot calculate &gt;170 ! or negatives</translation>
    </message>
</context>
<context>
    <name>FAyuda</name>
    <message>
        <source>&amp;Buscar:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Buscar en el manual</source>
        <translation>Search the manual</translation>
    </message>
    <message>
        <source>una palabra, como m.c.d. o potencia</source>
        <translation>a word, such as HCF or power</translation>
    </message>
    <message>
        <source>Páginas del manual</source>
        <translation>Pages of the manual</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Página del manual</source>
        <translation>Page of the manual</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>A&amp;delante</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Página siguiente</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Í&amp;ndice</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Índice del manual</source>
        <translation>Contents of the manual</translation>
    </message>
    <message>
        <source>Reducir el texto</source>
        <translation>Make the text smaller</translation>
    </message>
    <message>
        <source>Tamaño del texto</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Ampliar el texto</source>
        <translation>Make the text larger</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cerrar la ayuda</source>
        <translation>Close the help</translation>
    </message>
    <message>
        <source>La página vista antes (Alt ←)</source>
        <translation>The page seen before (Alt ←)</translation>
    </message>
    <message>
        <source>La página vista después (Alt →)</source>
        <translation>The page seen after (Alt →)</translation>
    </message>
    <message>
        <source>El índice del manual (Alt Inicio)</source>
        <translation>The contents of the manual (Alt Home)</translation>
    </message>
    <message>
        <source>Reducir el texto (Ctrl −)</source>
        <translation>Make the text smaller (Ctrl −)</translation>
    </message>
    <message>
        <source>Ampliar el texto (Ctrl +)</source>
        <translation>Make the text larger (Ctrl +)</translation>
    </message>
    <message>
        <source>Tamaño del texto; Ctrl 0 lo devuelve al 100 %</source>
        <translation>Text size; Ctrl 0 brings it back to 100 %</translation>
    </message>
    <message>
        <source>Cerrar la ayuda (Esc)</source>
        <translation>Close the help (Esc)</translation>
    </message>
    <message>
        <source>Tamaño normal del texto</source>
        <translation>Normal text size</translation>
    </message>
    <message>
        <source>Borrar la búsqueda</source>
        <translation>Clear the search</translation>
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
        <translation>Depending on the level</translation>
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
    <message>
        <source>Ejercicios tuyos</source>
        <translation>Your exercises</translation>
    </message>
    <message>
        <source>&amp;Quitar los tuyos</source>
        <translation>&amp;Remove yours</translation>
    </message>
    <message>
        <source>Quitar los ejercicios tuyos</source>
        <translation>Remove your exercises</translation>
    </message>
    <message>
        <source>Papel cuadriculado para trabajar</source>
        <translation>Squared paper to work on</translation>
    </message>
    <message>
        <source>Papel c&amp;uadriculado para trabajar</source>
        <translation>S&amp;quared paper to work on</translation>
    </message>
</context>
<context>
    <name>FInforme</name>
    <message>
        <source>Guardar informe de progreso</source>
        <translation>Save progress report</translation>
    </message>
    <message>
        <source>&amp;Nombre:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Curso:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>Curso</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>por ejemplo, 1º ESO B</source>
        <translation>for example, 1º ESO B</translation>
    </message>
    <message>
        <source>&amp;Guardar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Guardar el informe</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nombre del alumno</source>
        <translation>Pupil&apos;s name</translation>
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
    <message>
        <source>Escri&amp;bir un ejercicio...</source>
        <translation>W&amp;rite an exercise...</translation>
    </message>
    <message>
        <source>Escribir un ejercicio</source>
        <translation>Write an exercise</translation>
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
        <translation>Practise...</translation>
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
        <translation>Cannot be calculated (N &gt; 170)</translation>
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
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>No se puede guardar la serie en «%1»: %2. Se volverá a intentar con el próximo cambio.</source>
        <translation>The series cannot be saved in “%1”: %2. It will be tried again at the next change.</translation>
    </message>
    <message>
        <source>&amp;Recuperar la última serie</source>
        <translation>&amp;Restore the last series</translation>
    </message>
    <message>
        <source>Recuperar la última serie</source>
        <translation>Restore the last series</translation>
    </message>
    <message>
        <source>No hay ninguna serie guardada de una sesión anterior. La serie, N y la operación se guardan solas mientras trabajas, y se recuperan aquí la próxima vez que abras el programa.</source>
        <translation>There is no series saved from an earlier session. The series, N and the operation are saved by themselves as you work, and come back from here the next time you open the program.</translation>
    </message>
    <message>
        <source>¿Cambiar la serie, N y la operación de ahora por las de la última sesión?</source>
        <translation>Replace the series, N and operation you have now with those of the last session?</translation>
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
        <translation>Text size; Ctrl 0 sets it back to 100%</translation>
    </message>
    <message>
        <source>Tamaño normal del texto</source>
        <translation>Normal text size</translation>
    </message>
    <message>
        <source>Pro&amp;yectar</source>
        <translation>Pro&amp;ject</translation>
    </message>
    <message>
        <source>Proyectar el procedimiento</source>
        <translation>Project the working</translation>
    </message>
    <message>
        <source>El procedimiento en toda la pantalla, línea a línea (F11)</source>
        <translation>The working on the whole screen, line by line (F11)</translation>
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
    <message>
        <source>&amp;Guardar informe...</source>
        <translation>&amp;Save report...</translation>
    </message>
    <message>
        <source>Guardar informe</source>
        <translation>Save report</translation>
    </message>
</context>
<context>
    <name>FPropio</name>
    <message>
        <source>Escribir un ejercicio</source>
        <translation>Write an exercise</translation>
    </message>
    <message>
        <source>&amp;Ejercicio:</source>
        <translation>&amp;Exercise:</translation>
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
        <source>De base 10 a base 2</source>
        <translation>From base 10 to base 2</translation>
    </message>
    <message>
        <source>De base 2 a base 10</source>
        <translation>From base 2 to base 10</translation>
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
        <translation>&amp;Story:</translation>
    </message>
    <message>
        <source>Historia</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>&amp;Datos:</source>
        <translation>D&amp;ata:</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>&amp;Practicar</source>
        <translation>&amp;Practise</translation>
    </message>
    <message>
        <source>Practicar este ejercicio</source>
        <translation>Practise this exercise</translation>
    </message>
    <message>
        <source>Añadir a la hoja de ejercicios</source>
        <translation>Add to the worksheet</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Añadir a la hoja</source>
        <translation>Add to &amp;worksheet</translation>
    </message>
</context>
<context>
    <name>FProyectar</name>
    <message>
        <source>Proyectar el procedimiento</source>
        <translation>Project the working</translation>
    </message>
    <message>
        <source>Procedimiento</source>
        <translation>Working</translation>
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
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>LessonKeeper</name>
    <message>
        <source>no se puede crear la carpeta</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>No se puede leer la última serie guardada en «%1»: %2.</source>
        <translation>The last series saved in “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>La última serie guardada estaba dañada. Se ha apartado como «%1».</source>
        <translation>The last saved series was damaged. It has been set aside as “%1”.</translation>
    </message>
    <message>
        <source>La última serie guardada en «%1» estaba dañada y no se ha podido apartar.</source>
        <translation>The last series saved in “%1” was damaged and could not be set aside.</translation>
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
        <translation>The saved progress was damaged. It has been set aside as “%1”, and you are starting afresh.</translation>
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
    <message>
        <source>Ejercicios tuyos</source>
        <translation>Your exercises</translation>
    </message>
    <message>
        <source>Ejercicios tuyos: ninguno (se escriben en «Practicar», con «Escribir un ejercicio»).</source>
        <translation>Your exercises: none (write them in “Practise”, with “Write an exercise”).</translation>
    </message>
    <message>
        <source>Ejercicios tuyos: %1, al principio de cada versión.</source>
        <translation>Your exercises: %1, at the start of each version.</translation>
    </message>
    <message>
        <source>Pide al menos un ejercicio.</source>
        <translation>Ask for at least one exercise.</translation>
    </message>
</context>
<context>
    <name>TFInforme</name>
    <message>
        <source>progreso-%1</source>
        <translation>progress-%1</translation>
    </message>
    <message>
        <source>Progreso en «Practicar»: %1</source>
        <translation>Progress in “Practice”: %1</translation>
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
        <translation>The progress cannot be saved in “%1”: %2. The program will try again with the next exercise.</translation>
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
        <translation>It is kept only on this computer, in “%1”; it is not sent anywhere.</translation>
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
    <name>TFPropio</name>
    <message>
        <source>&amp;Número:</source>
        <translation>&amp;Number:</translation>
    </message>
    <message>
        <source>&amp;Números:</source>
        <translation>&amp;Numbers:</translation>
    </message>
    <message>
        <source>&amp;Cifras en base %1:</source>
        <translation>D&amp;igits in base %1:</translation>
    </message>
    <message>
        <source>&amp;Operación:</source>
        <translation>&amp;Operation:</translation>
    </message>
    <message>
        <source>&amp;Cantidades:</source>
        <translation>A&amp;mounts:</translation>
    </message>
    <message>
        <source>Por ejemplo, %1</source>
        <translation>For example, %1</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Añadido a la hoja de ejercicios, al principio de cada versión (ejercicios tuyos: %1).</source>
        <translation>Added to the worksheet, at the start of each version (your exercises: %1).</translation>
    </message>
    <message>
        <source>E&amp;nteros:</source>
        <translation>&amp;Integers:</translation>
    </message>
</context>
<context>
    <name>TFProyectar</name>
    <message>
        <source>→ o Espacio: la línea siguiente · ←: quitarla · Inicio, Fin: ninguna, todas · + −: tamaño · Esc: salir</source>
        <translation>→ or Space: the next line · ←: take it away · Home, End: none, all · + −: size · Esc: leave</translation>
    </message>
    <message>
        <source>Línea %1 de %2</source>
        <translation>Line %1 of %2</translation>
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
        <translation>The parameters have a quotation mark that is not closed.</translation>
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
<context>
    <name>bases</name>
    <message>
        <source>Se divide entre %1 una y otra vez, hasta que el cociente sea 0:</source>
        <extracomment>%1 is the base</extracomment>
        <translation>Divide by %1 again and again, until the quotient is 0:</translation>
    </message>
    <message>
        <source>Dividendo</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Cociente</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Resto</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Las cifras son los restos, leídos del último al primero: %1 en base %2 es %3.</source>
        <extracomment>%1 is the number, %2 the base, %3 its digits in that base</extracomment>
        <translation>The digits are the remainders, read from last to first: %1 in base %2 is %3.</translation>
    </message>
    <message>
        <source>Comprobación: %1</source>
        <extracomment>%1 is the digits&apos; values added up: &quot;1·2³ + 1·2¹ = 8 + 2 = 10&quot;</extracomment>
        <translation>Check: %1</translation>
    </message>
    <message>
        <source>%1 en base %2</source>
        <extracomment>%1 is the number, %2 the base</extracomment>
        <translation>%1 in base %2</translation>
    </message>
    <message>
        <source>%1 en base %2 a base 10</source>
        <extracomment>%1 is the digits, %2 their base</extracomment>
        <translation>%1 in base %2 to base 10</translation>
    </message>
    <message>
        <source>Cada dígito se multiplica por la potencia de %1 que le toca según su lugar, empezando por la derecha con %1⁰ = 1, y se suma:</source>
        <extracomment>%1 is the base</extracomment>
        <translation>Each digit is multiplied by the power of %1 that goes with its place, starting on the right with %1⁰ = 1, and the results are added:</translation>
    </message>
    <message>
        <source>%1 vale %2</source>
        <extracomment>%1 is a digit written with a letter, %2 its value: &quot;A vale 10&quot;</extracomment>
        <translation>%1 is worth %2</translation>
    </message>
    <message>
        <source>En base %1, %2.</source>
        <extracomment>%1 is the base, %2 the values of its letters: &quot;A vale 10 y F vale 15&quot;</extracomment>
        <translation>In base %1, %2.</translation>
    </message>
    <message>
        <source>De base 2 a base 8 y a base 16, agrupando cifras</source>
        <translation>From base 2 to base 8 and to base 16, grouping digits</translation>
    </message>
    <message>
        <source>De base 2 a base %1, agrupando cifras</source>
        <extracomment>%1 is 8 or 16</extracomment>
        <translation>From base 2 to base %1, grouping digits</translation>
    </message>
    <message>
        <source>Las cifras de %1 en base 2 se agrupan desde la derecha; el grupo de la izquierda se completa con ceros si le faltan cifras.</source>
        <extracomment>%1 is the number&apos;s digits in base 2</extracomment>
        <translation>The digits of %1 in base 2 are grouped from the right; the group on the left is filled out with zeros if it has too few digits.</translation>
    </message>
    <message>
        <source>Como %1 = %2, cada grupo de %3 cifras binarias da una cifra en base %1:</source>
        <extracomment>%1 is 8 or 16, %2 the same as a power of 2 (&quot;2³&quot;), %3 how many binary digits make a group</extracomment>
        <translation>As %1 = %2, each group of %3 binary digits gives one digit in base %1:</translation>
    </message>
    <message>
        <source>%1 en base 2 = %2 en base %3</source>
        <extracomment>%1 is the digits in base 2, %2 the digits in base %3</extracomment>
        <translation>%1 in base 2 = %2 in base %3</translation>
    </message>
</context>
<context>
    <name>combined</name>
    <message>
        <source>un número de %1 cifras</source>
        <extracomment>a very long number named in a sentence; %1 is its number of digits</extracomment>
        <translation>a number with %1 digits</translation>
    </message>
    <message>
        <source>la potencia se escribe como producto</source>
        <translation>the power is written as a product</translation>
    </message>
    <message>
        <source>potencias</source>
        <translation>powers</translation>
    </message>
    <message>
        <source>raíces</source>
        <translation>roots</translation>
    </message>
    <message>
        <source>valor absoluto</source>
        <translation>absolute value</translation>
    </message>
    <message>
        <source>opuesto</source>
        <translation>opposite</translation>
    </message>
    <message>
        <source>multiplicaciones y divisiones de izquierda a derecha</source>
        <translation>multiplications and divisions from left to right</translation>
    </message>
    <message>
        <source>se suman los números del mismo signo</source>
        <translation>numbers with the same sign are added</translation>
    </message>
    <message>
        <source>sumas y restas de izquierda a derecha</source>
        <translation>additions and subtractions from left to right</translation>
    </message>
    <message>
        <source>se quitan los paréntesis de los números</source>
        <translation>the brackets around the numbers are removed</translation>
    </message>
    <message>
        <source>se quitan los paréntesis</source>
        <translation>the brackets are removed</translation>
    </message>
    <message>
        <source>base negativa y exponente par: positivo</source>
        <translation>negative base and even exponent: positive</translation>
    </message>
    <message>
        <source>número par de factores negativos: positivo</source>
        <translation>even number of negative factors: positive</translation>
    </message>
    <message>
        <source>base negativa y exponente impar: negativo</source>
        <translation>negative base and odd exponent: negative</translation>
    </message>
    <message>
        <source>número impar de factores negativos: negativo</source>
        <translation>odd number of negative factors: negative</translation>
    </message>
    <message>
        <source>el signo menos no forma parte de la base</source>
        <translation>the minus sign is not part of the base</translation>
    </message>
    <message>
        <source>un menos delante del paréntesis cambia los signos de dentro</source>
        <translation>a minus in front of the brackets changes the signs inside</translation>
    </message>
    <message>
        <source>menos por menos, más</source>
        <translation>minus times minus, plus</translation>
    </message>
    <message>
        <source>más por menos, menos</source>
        <translation>plus times minus, minus</translation>
    </message>
    <message>
        <source>menos por más, menos</source>
        <translation>minus times plus, minus</translation>
    </message>
    <message>
        <source>menos entre menos, más</source>
        <translation>minus divided by minus, plus</translation>
    </message>
    <message>
        <source>más entre menos, menos</source>
        <translation>plus divided by minus, minus</translation>
    </message>
    <message>
        <source>menos entre más, menos</source>
        <translation>minus divided by plus, minus</translation>
    </message>
    <message>
        <source>primero los paréntesis y las barras (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>first the brackets and the bars (%1)</translation>
    </message>
    <message>
        <source>primero dentro de las barras del valor absoluto (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>first inside the absolute value bars (%1)</translation>
    </message>
    <message>
        <source>primero los paréntesis (%1)</source>
        <extracomment>%1 lists the operations done inside, separated by «; »</extracomment>
        <translation>first the brackets (%1)</translation>
    </message>
    <message>
        <source>Ya es un número entero</source>
        <translation>It is already an integer</translation>
    </message>
    <message>
        <source>La división %1 : %2 no es exacta: %1 no es múltiplo de %2, y el cociente no es un número entero.</source>
        <extracomment>%1 is the dividend, %2 the divisor</extracomment>
        <translation>The division %1 : %2 is not exact: %1 is not a multiple of %2, and the quotient is not an integer.</translation>
    </message>
    <message>
        <source>Hay que dividir %1 entre 0, y entre 0 no se puede dividir.</source>
        <translation>%1 has to be divided by 0, and you cannot divide by 0.</translation>
    </message>
    <message>
        <source>%1 no es un cuadrado perfecto: su raíz cuadrada no es un número entero.</source>
        <translation>%1 is not a perfect square: its square root is not an integer.</translation>
    </message>
    <message>
        <source>Hay que hallar la raíz cuadrada de %1, y un número negativo no tiene raíz cuadrada: ningún número multiplicado por sí mismo da negativo.</source>
        <translation>The square root of %1 has to be found, and a negative number has no square root: no number multiplied by itself gives a negative number.</translation>
    </message>
    <message>
        <source>Hay que calcular 0⁰, y 0⁰ no tiene valor.</source>
        <translation>0⁰ has to be worked out, and 0⁰ has no value.</translation>
    </message>
    <message>
        <source>Hay una potencia de exponente %1, y aquí los exponentes son números naturales (0, 1, 2…).</source>
        <translation>There is a power with exponent %1, and here the exponents are natural numbers (0, 1, 2…).</translation>
    </message>
    <message>
        <source>Un resultado tendría más de %1 cifras: es demasiado grande para escribirlo.</source>
        <extracomment>%1 is the largest number of digits allowed</extracomment>
        <translation>A result would have more than %1 digits: it is too big to write.</translation>
    </message>
    <message>
        <source>Una línea del cálculo tendría más de %1 cifras: es demasiado larga para escribirla paso a paso.</source>
        <extracomment>%1 is the largest number of digits allowed in a line</extracomment>
        <translation>A line of the working would have more than %1 digits: it is too long to write step by step.</translation>
    </message>
    <message>
        <source>Al principio</source>
        <extracomment>begins a sentence on where reading stopped: &quot;Al principio hay «x»…&quot;</extracomment>
        <translation>At the start</translation>
    </message>
    <message>
        <source>Después de «%1»</source>
        <extracomment>begins a sentence on where reading stopped; %1 is what was read before</extracomment>
        <translation>After “%1”</translation>
    </message>
    <message>
        <source>%1 hay dos signos seguidos: el segundo va entre paréntesis con su número, como en %2.</source>
        <extracomment>%1 is where reading stopped, %2 an example such as «3 + (−2)»</extracomment>
        <translation>%1 there are two signs in a row: the second goes in brackets with its number, as in %2.</translation>
    </message>
    <message>
        <source>Escribe una operación, por ejemplo 14 + (3 − 5) · 6 − 2 · (−5).</source>
        <translation>Write an operation, for example 14 + (3 − 5) · 6 − 2 · (−5).</translation>
    </message>
    <message>
        <source>%1 hay «%2», que no es parte de una operación: escribe números enteros, los signos + − · : ^, paréntesis, |…|, √ y op(…).</source>
        <extracomment>%1 is where reading stopped (&quot;Al principio&quot;, &quot;Después de «2 + »&quot;), %2 what was found there</extracomment>
        <translation>%1 there is “%2”, which is not part of an operation: write integers, the signs + − · : ^, brackets, |…|, √ and op(…).</translation>
    </message>
    <message>
        <source>%1 hay «%2»: aquí solo hay números enteros, sin decimales; los miles se separan con un espacio (12 345).</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 there is “%2”: only integers are used here, with no decimals; thousands are separated with a comma or a space (12,345).</translation>
    </message>
    <message>
        <source>La operación acaba en «%1»: falta un número al final.</source>
        <extracomment>%1 is the end of what was written</extracomment>
        <translation>The operation ends in “%1”: a number is missing at the end.</translation>
    </message>
    <message>
        <source>%1 falta un número antes de «%2».</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 a number is missing before “%2”.</translation>
    </message>
    <message>
        <source>%1 falta una operación (+, −, · o :) antes de «%2».</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 an operation (+, −, · or :) is missing before “%2”.</translation>
    </message>
    <message>
        <source>%1 se abre «%2» y no se cierra: falta la otra barra |.</source>
        <extracomment>%1 is where reading stopped, %2 the bar | left open</extracomment>
        <translation>%1 “%2” is opened and not closed: the other bar | is missing.</translation>
    </message>
    <message>
        <source>%1 se abre «%2» y no se cierra: falta su cierre.</source>
        <extracomment>%1 is where reading stopped, %2 the bracket left open</extracomment>
        <translation>%1 “%2” is opened and not closed: its closing bracket is missing.</translation>
    </message>
    <message>
        <source>%1 sobra «%2»: no hay nada abierto que cerrar.</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 there is an extra “%2”: there is nothing open to close.</translation>
    </message>
    <message>
        <source>%1 hay «%2», que no cierra lo que está abierto: ( se cierra con ), [ con ], { con } y | con |.</source>
        <extracomment>%1 is where reading stopped, %2 what was found there</extracomment>
        <translation>%1 there is “%2”, which does not close what is open: ( is closed with ), [ with ], { with } and | with |.</translation>
    </message>
    <message>
        <source>%1 hay «%2» sin nada dentro.</source>
        <extracomment>%1 is where reading stopped, %2 the brackets found empty</extracomment>
        <translation>%1 there is “%2” with nothing inside.</translation>
    </message>
    <message>
        <source>%1 hay un exponente negativo: aquí los exponentes son números naturales.</source>
        <extracomment>%1 is where reading stopped</extracomment>
        <translation>%1 there is a negative exponent: here the exponents are natural numbers.</translation>
    </message>
    <message>
        <source>El opuesto se escribe con paréntesis, como op(−5).</source>
        <translation>The opposite is written with brackets, as in op(−5).</translation>
    </message>
    <message>
        <source>Hay un número de más de %1 cifras.</source>
        <extracomment>%1 is the largest number of digits allowed</extracomment>
        <translation>There is a number with more than %1 digits.</translation>
    </message>
    <message>
        <source>Hay demasiados paréntesis unos dentro de otros.</source>
        <translation>There are too many brackets inside one another.</translation>
    </message>
    <message>
        <source>%1 unidad</source>
        <extracomment>a distance on the number line; %1 is 1</extracomment>
        <translation>%1 unit</translation>
    </message>
    <message>
        <source>%1 unidades</source>
        <extracomment>a distance on the number line; %1 is the number of units</extracomment>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se avanza %3 unidad hacia la derecha y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 is 1, %4 where it ends</extracomment>
        <translation>%1 on the number line: from %2 you move forward %3 unit to the right and reach %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se avanzan %3 unidades hacia la derecha y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 how many units it goes right, %4 where it ends</extracomment>
        <translation>%1 on the number line: from %2 you move forward %3 units to the right and reach %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se retrocede %3 unidad hacia la izquierda y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 is 1, %4 where it ends</extracomment>
        <translation>%1 on the number line: from %2 you move back %3 unit to the left and reach %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: desde %2 se retroceden %3 unidades hacia la izquierda y se llega a %4.</source>
        <extracomment>%1 is the sum, %2 where it starts, %3 how many units it goes left, %4 where it ends</extracomment>
        <translation>%1 on the number line: from %2 you move back %3 units to the left and reach %4.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de %2 a 0 hay %3 unidad; el valor absoluto es esa distancia, %3.</source>
        <extracomment>%1 is the absolute value as written, %2 the number inside, %3 is 1</extracomment>
        <translation>%1 on the number line: from %2 to 0 there is %3 unit; the absolute value is that distance, %3.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de %2 a 0 hay %3 unidades; el valor absoluto es esa distancia, %3.</source>
        <extracomment>%1 is the absolute value as written, %2 the number inside, %3 its distance to 0</extracomment>
        <translation>%1 on the number line: from %2 to 0 there are %3 units; the absolute value is that distance, %3.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: 0 es su propio opuesto: está en el 0.</source>
        <extracomment>%1 is op(0)</extracomment>
        <translation>%1 on the number line: 0 is its own opposite: it is at 0.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: %2 y su opuesto, %3, están a la misma distancia de 0 (%4), uno a cada lado.</source>
        <extracomment>%1 is the opposite as written, %2 the number, %3 its opposite, %4 their distance to 0 (&quot;4 unidades&quot;)</extracomment>
        <translation>%1 on the number line: %2 and its opposite, %3, are the same distance from 0 (%4), one on each side.</translation>
    </message>
    <message>
        <source>No se puede leer la operación. %1</source>
        <extracomment>%1 says why, in a sentence</extracomment>
        <translation>The operation cannot be read. %1</translation>
    </message>
    <message>
        <source>%1 no se puede calcular paso a paso con números enteros. %2</source>
        <extracomment>%1 is the operation, %2 says why, in a sentence</extracomment>
        <translation>%1 cannot be worked out step by step with integers. %2</translation>
    </message>
    <message>
        <source>Otra forma: quitando primero los paréntesis</source>
        <translation>Another way: removing the brackets first</translation>
    </message>
    <message>
        <source>En la recta numérica: parte de %1 y avanza %2 hacia la derecha.</source>
        <extracomment>%1 is where to start, %2 how far to go (&quot;4 unidades&quot;)</extracomment>
        <translation>On the number line: start at %1 and move forward %2 to the right.</translation>
    </message>
    <message>
        <source>En la recta numérica: parte de %1 y retrocede %2 hacia la izquierda.</source>
        <extracomment>%1 is where to start, %2 how far to go (&quot;4 unidades&quot;)</extracomment>
        <translation>On the number line: start at %1 and move back %2 to the left.</translation>
    </message>
    <message>
        <source>En la recta numérica, |%1| es la distancia de %1 al 0.</source>
        <translation>On the number line, |%1| is the distance from %1 to 0.</translation>
    </message>
    <message>
        <source>En la recta numérica, el opuesto de %1 está al otro lado del 0, a la misma distancia.</source>
        <translation>On the number line, the opposite of %1 is on the other side of 0, the same distance away.</translation>
    </message>
    <message>
        <source>Último paso: %1.</source>
        <extracomment>%1 is what the last step does, as in the reasons of the working</extracomment>
        <translation>Last step: %1.</translation>
    </message>
    <message>
        <source>Operaciones combinadas</source>
        <translation>Order of operations</translation>
    </message>
    <message>
        <source>En la recta numérica</source>
        <translation>On the number line</translation>
    </message>
    <message>
        <source>La calculadora da %1.</source>
        <extracomment>%1 is the value the calculator shows</extracomment>
        <translation>The calculator gives %1.</translation>
    </message>
    <message>
        <source>Lee la operación como %1, que vale %2.</source>
        <extracomment>%1 is the operation as the calculator reads it, %2 its value</extracomment>
        <translation>It reads the operation as %1, which equals %2.</translation>
    </message>
    <message>
        <source>Calcula con decimales.</source>
        <translation>It calculates with decimals.</translation>
    </message>
    <message>
        <source>Calcula con decimales, y lee la operación como %1.</source>
        <extracomment>%1 is the operation as the calculator reads it</extracomment>
        <translation>It calculates with decimals, and reads the operation as %1.</translation>
    </message>
    <message>
        <source>En clase, con la jerarquía de las operaciones, se lee %1, que vale %2.</source>
        <extracomment>%1 is the operation as read at school, %2 its value</extracomment>
        <translation>In class, following the order of operations, it is read as %1, which equals %2.</translation>
    </message>
    <message>
        <source>Paso a paso con números enteros no se puede calcular.</source>
        <translation>It cannot be worked out step by step with integers.</translation>
    </message>
</context>
<context>
    <name>divisors</name>
    <message>
        <source>El número de divisores sale de los exponentes de %1 = %2: se suma 1 a cada exponente y se multiplica.</source>
        <extracomment>%1 is the number, %2 its factorisation with every exponent written: &quot;2² · 3¹&quot;</extracomment>
        <translation>The number of factors comes from the exponents of %1 = %2: add 1 to each exponent and multiply.</translation>
    </message>
    <message>
        <source>%1 = %2 divisores</source>
        <extracomment>%1 is the count worked out, &quot;(2 + 1) · (1 + 1) = 3 · 2&quot;, %2 how many divisors there are</extracomment>
        <translation>%1 = %2 factors</translation>
    </message>
    <message>
        <source>Van por parejas cuyo producto es %1: %2.</source>
        <extracomment>%1 is the number, %2 the pairs: &quot;1 · 12, 2 · 6 y 3 · 4&quot;</extracomment>
        <translation>They come in pairs whose product is %1: %2.</translation>
    </message>
    <message>
        <source>Van por parejas cuyo producto es %1. Se buscan probando desde 1 hasta %2:</source>
        <extracomment>%1 is the number, %2 its square root: &quot;√12, que está entre 3 y 4&quot; or &quot;√16 = 4&quot;</extracomment>
        <translation>They come in pairs whose product is %1. They are found by trying from 1 up to %2:</translation>
    </message>
    <message>
        <source>Divisores de %1</source>
        <translation>Factors of %1</translation>
    </message>
    <message>
        <source>1 tiene un solo divisor: él mismo.</source>
        <translation>1 has only one factor: itself.</translation>
    </message>
    <message>
        <source>%1 es primo: solo tiene dos divisores, 1 y él mismo.</source>
        <translation>%1 is prime: it has only two factors, 1 and itself.</translation>
    </message>
    <message>
        <source>Son demasiados para escribirlos todos aquí.</source>
        <translation>There are too many to write them all here.</translation>
    </message>
    <message>
        <source>Todo número distinto de 0 es divisor de 0 (0 = n · 0): 0 tiene infinitos divisores.</source>
        <translation>Every number other than 0 is a factor of 0 (0 = n · 0): 0 has infinitely many factors.</translation>
    </message>
    <message>
        <source>Múltiplos de %1</source>
        <translation>Multiples of %1</translation>
    </message>
    <message>
        <source>El único múltiplo de 0 es 0: 0 · n = 0 para cualquier n.</source>
        <translation>The only multiple of 0 is 0: 0 · n = 0 for any n.</translation>
    </message>
    <message>
        <source>Se obtienen multiplicando %1 por 0, 1, 2, 3…, y no se acaban nunca. Los primeros:</source>
        <translation>They are found by multiplying %1 by 0, 1, 2, 3…, and they never end. The first ones:</translation>
    </message>
</context>
<context>
    <name>factorial</name>
    <message>
        <source>Termina en 1 cero: cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos.</source>
        <translation>It ends in 1 zero: each 0 comes from a 5 and a 2 among the factors, and there are more twos than fives.</translation>
    </message>
    <message>
        <source>Termina en %1 ceros: cada 0 sale de un 5 y un 2 de los factores, y hay más doses que cincos.</source>
        <extracomment>%1 is how many zeros N! ends in</extracomment>
        <translation>It ends in %1 zeros: each 0 comes from a 5 and a 2 among the factors, and there are more twos than fives.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Count the fives. ⌊%1/5⌋, the whole-number part of %1 : 5, counts the multiples of 5 up to %1.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1; ⌊%1/25⌋ cuenta los múltiplos de 25, que aportan un segundo 5.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Count the fives. ⌊%1/5⌋, the whole-number part of %1 : 5, counts the multiples of 5 up to %1; ⌊%1/25⌋ counts the multiples of 25, which give a second 5.</translation>
    </message>
    <message>
        <source>Se cuentan los cincos. ⌊%1/5⌋, la parte entera de %1 : 5, cuenta los múltiplos de 5 hasta %1; ⌊%1/25⌋ cuenta los múltiplos de 25, que aportan un segundo 5; y así con las demás potencias de 5.</source>
        <extracomment>%1 is N; ⌊%1/5⌋ is the whole part of N : 5</extracomment>
        <translation>Count the fives. ⌊%1/5⌋, the whole-number part of %1 : 5, counts the multiples of 5 up to %1; ⌊%1/25⌋ counts the multiples of 25, which give a second 5; and so on with the other powers of 5.</translation>
    </message>
    <message>
        <source>%1! exacto</source>
        <extracomment>%1 is the number whose factorial is shown</extracomment>
        <translation>Exact value of %1!</translation>
    </message>
    <message>
        <source>El valor exacto se muestra hasta 1000!; %1! tiene todavía más cifras.</source>
        <translation>The exact value is shown up to 1000!; %1! has even more digits.</translation>
    </message>
    <message>
        <source>Tiene %1 cifra.</source>
        <translation>It has %1 digit.</translation>
    </message>
    <message>
        <source>Tiene %1 cifras.</source>
        <translation>It has %1 digits.</translation>
    </message>
    <message>
        <source>No termina en 0: entre sus factores no hay ningún 5.</source>
        <translation>It does not end in 0: there is no 5 among its factors.</translation>
    </message>
</context>
<context>
    <name>factorisation</name>
    <message>
        <source> ni </source>
        <extracomment>joins the last two of a list of numbers after a negative: &quot;no es divisible entre 2, 3 ni 5&quot;; keep the spaces</extracomment>
        <translation> or </translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): no es divisible entre %3, así que %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √97, que está entre 9 y 10&quot;, %2 the number, %3 the primes tried: &quot;2, 3, 5 ni 7&quot;</extracomment>
        <translation>You only need to try %1 (if %2 = a · b, one of the two factors is not greater than √%2): it is not divisible by %3, so %2 is prime.</translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): ninguno de los %3 primos hasta %4 (%5) lo divide, así que %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √9973, que está entre 99 y 100&quot;, %2 the number, %3 how many primes were tried, %4 the largest whole number below the root, %5 the primes shortened: &quot;2, 3, 5, …, 97&quot;</extracomment>
        <translation>You only need to try %1 (if %2 = a · b, one of the two factors is not greater than √%2): none of the %3 primes up to %4 (%5) divides it, so %2 is prime.</translation>
    </message>
    <message>
        <source>División</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Cociente</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Resto</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Y así hasta el %1: %2 divisiones en total.</source>
        <extracomment>%1 is the last prime tried, %2 how many divisions there are</extracomment>
        <translation>And so on up to %1: %2 divisions in all.</translation>
    </message>
    <message>
        <source>termina en %1, cifra par</source>
        <extracomment>%1 is the last digit</extracomment>
        <translation>ends in %1, an even digit</translation>
    </message>
    <message>
        <source>termina en %1</source>
        <extracomment>%1 is the last digit, 5 or 0</extracomment>
        <translation>ends in %1</translation>
    </message>
    <message>
        <source>%1 = %2, múltiplo de 3</source>
        <extracomment>%1 is the digits added, &quot;4 + 5&quot;, %2 their sum</extracomment>
        <translation>%1 = %2, a multiple of 3</translation>
    </message>
    <message>
        <source>%1 − %2 = %3, múltiplo de 11</source>
        <extracomment>%1 and %2 are the alternate digits added, &quot;(1 + 3) − 4&quot;, %3 the difference</extracomment>
        <translation>%1 − %2 = %3, a multiple of 11</translation>
    </message>
    <message>
        <source>%1, exacta</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 7 = 13&quot;</extracomment>
        <translation>%1, with no remainder</translation>
    </message>
    <message>
        <source>es primo</source>
        <translation>is prime</translation>
    </message>
    <message>
        <source>es primo: ningún primo hasta %1 lo divide</source>
        <extracomment>%1 is the largest whole number below the root</extracomment>
        <translation>is prime: no prime up to %1 divides it</translation>
    </message>
    <message>
        <source>¿Es primo %1?</source>
        <translation>Is %1 prime?</translation>
    </message>
    <message>
        <source>Solo habría que probar %1, y no hay ninguno: %2 es primo.</source>
        <extracomment>%1 is &quot;los primos hasta √3, que está entre 1 y 2&quot;, %2 the number</extracomment>
        <translation>You would only need to try %1, and there are none: %2 is prime.</translation>
    </message>
    <message>
        <source>Basta probar %1 (si %2 = a · b, uno de los dos factores no pasa de √%2): %3.</source>
        <extracomment>%1 is &quot;los primos hasta √97, que está entre 9 y 10&quot;, %2 the number, %3 the primes: &quot;2, 3, 5 y 7&quot;</extracomment>
        <translation>You only need to try %1 (if %2 = a · b, one of the two factors is not greater than √%2): %3.</translation>
    </message>
    <message>
        <source>%1 no es primo: %2 lo divide.</source>
        <extracomment>%1 is the number, %2 a prime that divides it</extracomment>
        <translation>%1 is not prime: %2 divides it.</translation>
    </message>
    <message>
        <source>Ningún primo hasta √%1 lo divide: %1 es primo.</source>
        <translation>No prime up to √%1 divides it: %1 is prime.</translation>
    </message>
    <message>
        <source>Descomposición en factores primos de %1</source>
        <translation>Prime factor decomposition of %1</translation>
    </message>
    <message>
        <source>0 no tiene descomposición en factores primos: es múltiplo de todos los números (0 = 0 · n para cualquier n).</source>
        <translation>0 has no prime factor decomposition: it is a multiple of every number (0 = 0 · n for any n).</translation>
    </message>
    <message>
        <source>1 no tiene factores primos: no es primo ni compuesto, y no se descompone.</source>
        <translation>1 has no prime factors: it is neither prime nor composite, and it cannot be decomposed.</translation>
    </message>
    <message>
        <source>%1 es primo: solo es divisible entre 1 y entre él mismo.</source>
        <translation>%1 is prime: it is only divisible by 1 and by itself.</translation>
    </message>
    <message>
        <source>Se divide entre el menor primo que lo divide, y se sigue con el cociente hasta llegar a 1. A la derecha, por qué es divisible:</source>
        <translation>Divide by the smallest prime that divides it, and carry on with the quotient until you reach 1. On the right, why it is divisible:</translation>
    </message>
    <message>
        <source>Árbol de factores de %1</source>
        <translation>Factor tree for %1</translation>
    </message>
    <message>
        <source>0 no tiene árbol de factores: no se descompone en factores primos.</source>
        <translation>0 has no factor tree: it cannot be decomposed into prime factors.</translation>
    </message>
    <message>
        <source>%1 no tiene árbol de factores: no tiene factores primos.</source>
        <translation>%1 has no factor tree: it has no prime factors.</translation>
    </message>
    <message>
        <source>%1 es primo: su árbol es él solo, en un círculo.</source>
        <translation>%1 is prime: its tree is just itself, in a circle.</translation>
    </message>
    <message>
        <source>Cada número se parte en su menor factor primo y el cociente; los primos, en un círculo.</source>
        <translation>Each number is split into its smallest prime factor and the quotient; the primes go in a circle.</translation>
    </message>
</context>
<context>
    <name>groups</name>
    <message>
        <source>m.c.d. de %1</source>
        <extracomment>%1 names many numbers: &quot;los 20 números&quot;</extracomment>
        <translation>HCF of %1</translation>
    </message>
    <message>
        <source>m.c.m. de %1</source>
        <extracomment>%1 names many numbers: &quot;los 20 números&quot;</extracomment>
        <translation>LCM of %1</translation>
    </message>
    <message>
        <source>m.c.d. y m.c.m. de %1</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>HCF and LCM of %1</translation>
    </message>
    <message>
        <source>Se descompone cada número en factores primos y se anotan los exponentes de cada primo:</source>
        <translation>Each number is decomposed into prime factors and the exponent of each prime is noted down:</translation>
    </message>
    <message>
        <source>0 no se descompone: es múltiplo de todos los números, así que no cambia el m.c.d.; y el m.c.m. es 0, porque el único múltiplo de 0 es 0.</source>
        <translation>0 is not decomposed: it is a multiple of every number, so it does not change the HCF; and the LCM is 0, because the only multiple of 0 is 0.</translation>
    </message>
    <message>
        <source>1 no tiene ningún factor primo.</source>
        <translation>1 has no prime factor.</translation>
    </message>
    <message>
        <source>1 no tiene ningún factor primo: todos sus exponentes son 0.</source>
        <translation>1 has no prime factor: all its exponents are 0.</translation>
    </message>
    <message>
        <source>m.c.d. = factores comunes con el menor exponente = 1 (no hay factores comunes)</source>
        <translation>HCF = common factors with the lowest exponent = 1 (there are no common factors)</translation>
    </message>
    <message>
        <source>m.c.d. = factores comunes con el menor exponente = %1</source>
        <extracomment>%1 is the product of the common primes and its value: &quot;2 · 3 = 6&quot;</extracomment>
        <translation>HCF = common factors with the lowest exponent = %1</translation>
    </message>
    <message>
        <source>m.c.m. = 0, porque 0 está entre los números</source>
        <translation>LCM = 0, because 0 is among the numbers</translation>
    </message>
    <message>
        <source>m.c.m. = factores comunes y no comunes con el mayor exponente = %1</source>
        <extracomment>%1 is the product of all the primes and its value: &quot;2² · 3² · 5 = 180&quot;</extracomment>
        <translation>LCM = common and non-common factors with the highest exponent = %1</translation>
    </message>
    <message>
        <source>Descomposición simultánea de %1</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>Simultaneous prime factorisation of %1</translation>
    </message>
    <message>
        <source>Se dividen todos a la vez entre el menor primo que divida a alguno; los que no son divisibles se copian debajo tal cual. Se sigue hasta que todos sean 1:</source>
        <translation>They are all divided at the same time by the smallest prime that divides at least one of them; those that are not divisible are copied underneath as they are. Carry on until they are all 1:</translation>
    </message>
    <message>
        <source>divide a todos</source>
        <extracomment>beside a prime of the ladder that divides every number</extracomment>
        <translation>divides all of them</translation>
    </message>
    <message>
        <source>m.c.d. = producto de los primos que dividen a todos = 1 (ninguno divide a todos)</source>
        <translation>HCF = product of the primes that divide all of them = 1 (none divides all of them)</translation>
    </message>
    <message>
        <source>m.c.d. = producto de los primos que dividen a todos = %1</source>
        <extracomment>%1 is the product of the primes and its value: &quot;2 · 3 = 6&quot;</extracomment>
        <translation>HCF = product of the primes that divide all of them = %1</translation>
    </message>
    <message>
        <source>m.c.m. = producto de todos los primos de la derecha = %1</source>
        <extracomment>%1 is the product of the primes and its value: &quot;2² · 3² · 5 = 180&quot;</extracomment>
        <translation>LCM = product of all the primes on the right = %1</translation>
    </message>
    <message>
        <source>%1 = %2: todo número divide a 0</source>
        <extracomment>%1 is &quot;m.c.d.(a, 0)&quot;, %2 is a</extracomment>
        <translation>%1 = %2: every number divides 0</translation>
    </message>
    <message>
        <source>El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. de %1 es 1. No hace falta seguir dividiendo.</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>The HCF is already 1, and 1 divides every number: the HCF of %1 is 1. There is no need to keep dividing.</translation>
    </message>
    <message>
        <source>m.c.m. a partir del m.c.d.</source>
        <translation>LCM from the HCF</translation>
    </message>
    <message>
        <source>m.c.m.(a, b) = a · b : m.c.d.(a, b); con más de dos números se va de dos en dos: m.c.m.(a, b, c) = m.c.m.(m.c.m.(a, b), c).</source>
        <translation>LCM(a, b) = a · b : HCF(a, b); with more than two numbers, go two at a time: LCM(a, b, c) = LCM(LCM(a, b), c).</translation>
    </message>
    <message>
        <source>m.c.m.(a, b) = a · b : m.c.d.(a, b).</source>
        <translation>LCM(a, b) = a · b : HCF(a, b).</translation>
    </message>
    <message>
        <source>%1 = 0: el único múltiplo de 0 es 0</source>
        <extracomment>%1 is &quot;m.c.m.(a, 0)&quot;</extracomment>
        <translation>%1 = 0: the only multiple of 0 is 0</translation>
    </message>
    <message>
        <source>Con un 0 entre los números, el m.c.m. es 0.</source>
        <translation>With a 0 among the numbers, the LCM is 0.</translation>
    </message>
    <message>
        <source>m.c.d. de %1 por el algoritmo de Euclides</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;, &quot;los 20 números&quot;</extracomment>
        <translation>HCF of %1 by Euclid&apos;s algorithm</translation>
    </message>
    <message>
        <source>Se divide el mayor entre el menor; luego, el divisor entre el resto, hasta que el resto sea 0. El último divisor es el m.c.d.</source>
        <translation>Divide the larger by the smaller; then divide the divisor by the remainder, until the remainder is 0. The last divisor is the HCF.</translation>
    </message>
    <message>
        <source>Con más de dos números se va de dos en dos: m.c.d.(a, b, c) = m.c.d.(m.c.d.(a, b), c).</source>
        <translation>With more than two numbers, go two at a time: HCF(a, b, c) = HCF(HCF(a, b), c).</translation>
    </message>
    <message>
        <source>Primos entre sí</source>
        <translation>Coprime</translation>
    </message>
    <message>
        <source>Los %1 números son primos entre sí: su m.c.d. es 1, ningún primo divide a todos.</source>
        <extracomment>%1 is how many numbers there are</extracomment>
        <translation>The %1 numbers are coprime: their HCF is 1; no prime divides all of them.</translation>
    </message>
    <message>
        <source>%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a los dos.</source>
        <extracomment>%1 names the two numbers: &quot;12 y 25&quot;</extracomment>
        <translation>%1 are coprime: their HCF is 1; no prime divides both.</translation>
    </message>
    <message>
        <source>%1 son primos entre sí: su m.c.d. es 1, ningún primo divide a todos.</source>
        <extracomment>%1 names the numbers: &quot;12, 18 y 25&quot;</extracomment>
        <translation>%1 are coprime: their HCF is 1; no prime divides all of them.</translation>
    </message>
    <message>
        <source>No lo son de dos en dos: %1 = %2.</source>
        <extracomment>%1 is &quot;m.c.d.(a, b)&quot;, %2 its value</extracomment>
        <translation>They are not coprime pair by pair: %1 = %2.</translation>
    </message>
    <message>
        <source>Además lo son de dos en dos: el m.c.d. de cada pareja es 1.</source>
        <translation>They are also coprime pair by pair: the HCF of each pair is 1.</translation>
    </message>
</context>
<context>
    <name>help::TFAyuda</name>
    <message>
        <source>Ayuda: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Páginas del manual</source>
        <translation>Pages of the manual</translation>
    </message>
    <message>
        <source>Ninguna página tiene «%1»</source>
        <translation>No page has “%1”</translation>
    </message>
    <message>
        <source>Páginas con «%1»: %2</source>
        <translation>Pages with “%1”: %2</translation>
    </message>
</context>
<context>
    <name>hints</name>
    <message>
        <source>Escribe tu respuesta</source>
        <translation>Write your answer</translation>
    </message>
    <message>
        <source>Mira su última cifra: el criterio de divisibilidad del 2</source>
        <translation>Look at its last digit: the divisibility test for 2</translation>
    </message>
    <message>
        <source>Suma sus cifras: el criterio de divisibilidad del 3</source>
        <translation>Add up its digits: the divisibility test for 3</translation>
    </message>
    <message>
        <source>Mira su última cifra: el criterio de divisibilidad del 5</source>
        <translation>Look at its last digit: the divisibility test for 5</translation>
    </message>
    <message>
        <source>Prueba el criterio de divisibilidad del 11: la diferencia entre las sumas de sus cifras de lugar par y de lugar impar</source>
        <translation>Try the divisibility test for 11: the difference between the sum of its digits in even places and the sum of its digits in odd places</translation>
    </message>
    <message>
        <source>Prueba a dividir %1 entre %2: %3</source>
        <extracomment>%1 is a number; %2 names the primes to try, &quot;los primos hasta √91, que está entre 9 y 10&quot;; %3 lists them</extracomment>
        <translation>Try dividing %1 by %2: %3</translation>
    </message>
    <message>
        <source>escribe un número</source>
        <translation>write a number</translation>
    </message>
    <message>
        <source>escribe otro factor</source>
        <translation>write another factor</translation>
    </message>
    <message>
        <source>escribe el exponente</source>
        <translation>write the exponent</translation>
    </message>
    <message>
        <source>cierra el paréntesis</source>
        <translation>close the bracket</translation>
    </message>
    <message>
        <source>escribe «·» y otro factor, «=» y lo que vale, o nada más</source>
        <translation>write “·” and another factor, “=” and its value, or nothing more</translation>
    </message>
    <message>
        <source>escribe solo las cifras del número</source>
        <translation>write only the digits of the number</translation>
    </message>
    <message>
        <source>escribe los números separados por comas</source>
        <translation>write the numbers separated by commas</translation>
    </message>
    <message>
        <source>escribe «=» y el valor</source>
        <translation>write “=” and the value</translation>
    </message>
    <message>
        <source>Falta algo después de «%1»: %2</source>
        <extracomment>%1 is what the pupil wrote; %2 says what could follow, &quot;escribe otro factor&quot;</extracomment>
        <translation>Something is missing after “%1”: %2</translation>
    </message>
    <message>
        <source>No esperaba «%1» al principio: %2</source>
        <extracomment>%1 is what the pupil wrote first; %2 says what could be written, &quot;escribe un número&quot;</extracomment>
        <translation>I was not expecting “%1” at the start: %2</translation>
    </message>
    <message>
        <source>Después de «%1» no esperaba «%2»: %3</source>
        <extracomment>%1 is what was read, %2 what came next; %3 says what could follow, &quot;escribe otro factor&quot;</extracomment>
        <translation>After “%1” I was not expecting “%2”: %3</translation>
    </message>
    <message>
        <source>Entre «%1» y «%2» no hay ningún signo: si es un producto, escribe «·» entre ellos; un número de más de tres cifras se escribe junto o en grupos de tres (1&#xa0;000&#xa0;000)</source>
        <extracomment>%1 and %2 are two numbers written one after the other</extracomment>
        <translation>There is no sign between “%1” and “%2”: if it is a product, write “·” between them; a number with more than three digits is written all together or in groups of three (1,000,000)</translation>
    </message>
    <message>
        <source>¡Correcto!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Separa los factores con «·», «*» o un punto, no con comas</source>
        <translation>Separate the factors with “·”, “*” or a dot, not with commas</translation>
    </message>
    <message>
        <source>%1 no es un número entero</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>El dígito %1 no existe en base %2</source>
        <translation>The digit %1 does not exist in base %2</translation>
    </message>
    <message>
        <source>Empieza la respuesta por «%1» o por «%2»</source>
        <extracomment>%1 and %2 are the words the answer must start with, yes and no</extracomment>
        <translation>Start the answer with “%1” or with “%2”</translation>
    </message>
    <message>
        <source>«%1» vale %2, pero «%3» vale %4: lo que une «=» tiene que valer lo mismo</source>
        <extracomment>%1 and %3 are parts of the pupil&apos;s answer, %2 and %4 their values</extracomment>
        <translation>“%1” is %2, but “%3” is %4: the two sides of “=” must have the same value</translation>
    </message>
    <message>
        <source>«%1» puede leerse como %2 o como %3, y de ninguna de las dos formas es la respuesta: para multiplicar, escribe «·»</source>
        <extracomment>%1 is what the pupil wrote, &quot;7.113&quot;; %2 and %3 its two readings, &quot;7113&quot; and &quot;7 · 113&quot;</extracomment>
        <translation>“%1” can be read as %2 or as %3, and neither way is it the answer: to multiply, write “·”</translation>
    </message>
    <message>
        <source>El producto es demasiado grande: pasa de %1</source>
        <translation>The product is too big: it is more than %1</translation>
    </message>
    <message>
        <source>Ese número es demasiado grande: pasa de %1</source>
        <translation>That number is too big: it is more than %1</translation>
    </message>
    <message>
        <source>Se pide el %1, no el %2</source>
        <extracomment>%1 is the m.c.d. or the m.c.m., the one asked for; %2 the other</extracomment>
        <translation>The question asks for the %1, not the %2</translation>
    </message>
    <message>
        <source>Los números del problema son %1</source>
        <translation>The numbers in the problem are %1</translation>
    </message>
    <message>
        <source>Los números del ejercicio son %1</source>
        <translation>The numbers in the exercise are %1</translation>
    </message>
    <message>
        <source>Ese es el %1, no el %2</source>
        <extracomment>%1 is the m.c.d. or the m.c.m., the one the pupil gave; %2 the one asked for</extracomment>
        <translation>That is the %1, not the %2</translation>
    </message>
    <message>
        <source>%1 no divide a %2</source>
        <translation>%1 does not divide %2</translation>
    </message>
    <message>
        <source>Es un divisor común, pero hay uno mayor</source>
        <translation>It is a common factor, but there is a higher one</translation>
    </message>
    <message>
        <source>0 es múltiplo de todos, pero el %1 es el menor múltiplo común que no es 0</source>
        <extracomment>%1 is the abbreviation of the least common multiple, m.c.m.</extracomment>
        <translation>0 is a multiple of every number, but the %1 is the lowest common multiple that is not 0</translation>
    </message>
    <message>
        <source>%1 no es múltiplo de %2</source>
        <translation>%1 is not a multiple of %2</translation>
    </message>
    <message>
        <source>Es un múltiplo común, pero hay uno menor</source>
        <translation>It is a common multiple, but there is a lower one</translation>
    </message>
    <message>
        <source>Una potencia de exponente 0 vale 1: no se escribe</source>
        <translation>A power with exponent 0 equals 1: it is not written</translation>
    </message>
    <message>
        <source>%1 vale 1: no se escribe</source>
        <extracomment>%1 is a power of exponent 0, &quot;7⁰&quot;</extracomment>
        <translation>%1 equals 1: it is not written</translation>
    </message>
    <message>
        <source>El 1 no se escribe: no es primo y no cambia el producto</source>
        <translation>The 1 is not written: it is not prime and it does not change the product</translation>
    </message>
    <message>
        <source>%1 no es primo</source>
        <translation>%1 is not prime</translation>
    </message>
    <message>
        <source>Falta multiplicar por %1</source>
        <extracomment>%1 is a product of primes, &quot;2² · 3&quot;</extracomment>
        <translation>You still need to multiply by %1</translation>
    </message>
    <message>
        <source>El producto da %1, no %2</source>
        <translation>The product is %1, not %2</translation>
    </message>
    <message>
        <source>Se pide la descomposición de %1</source>
        <translation>The question asks for the prime factorisation of %1</translation>
    </message>
    <message>
        <source>Se pide la descomposición de %1, no la de %2</source>
        <extracomment>%1 is the number asked about, %2 the one whose factorisation the pupil wrote</extracomment>
        <translation>The question asks for the prime factorisation of %1, not of %2</translation>
    </message>
    <message>
        <source>Se pide el número en base %1</source>
        <translation>The question asks for the number in base %1</translation>
    </message>
    <message>
        <source>El subíndice dice base %1, pero se pide en base %2</source>
        <extracomment>%1 is the base the pupil&apos;s subscript names, %2 the base asked for</extracomment>
        <translation>The subscript says base %1, but the question asks for base %2</translation>
    </message>
    <message>
        <source>Se pide el valor en base 10</source>
        <translation>The question asks for the value in base 10</translation>
    </message>
    <message>
        <source>En base %1, %2 se escribe %3</source>
        <extracomment>%1 is a base, %2 a digit&apos;s value written in decimal, %3 the letter for it, &quot;En base 16, 11 se escribe B&quot;</extracomment>
        <translation>In base %1, %2 is written %3</translation>
    </message>
    <message>
        <source>Has leído los restos de arriba abajo</source>
        <translation>You have read the remainders from top to bottom</translation>
    </message>
    <message>
        <source>Has leído los dígitos de derecha a izquierda</source>
        <translation>You have read the digits from right to left</translation>
    </message>
    <message>
        <source>Ese número vale %1, no %2</source>
        <translation>That number is worth %1, not %2</translation>
    </message>
    <message>
        <source>%1 no es su valor: %2 en base %3 vale menos</source>
        <extracomment>%1 is the pupil&apos;s value, %2 the digits of the number in base %3</extracomment>
        <translation>%1 is not its value: %2 in base %3 is worth less</translation>
    </message>
    <message>
        <source>%1 no es su valor: %2 en base %3 vale más</source>
        <translation>%1 is not its value: %2 in base %3 is worth more</translation>
    </message>
    <message>
        <source>Todo número se divide entre 1 y entre sí mismo: para no ser primo, %1 necesita otro divisor</source>
        <translation>Every number is divisible by 1 and by itself: for %1 not to be prime, it needs another factor</translation>
    </message>
    <message>
        <source>Se pregunta si %1 es primo, no %2</source>
        <extracomment>%1 is the number asked about, %2 the one the pupil answered about</extracomment>
        <translation>The question asks whether %1 is prime, not %2</translation>
    </message>
    <message>
        <source>Escribe también un divisor de %1 distinto de 1 y de %1, así: «%2»</source>
        <extracomment>%1 is a number; %2 shows how the answer is written, «no, …», kept in Spanish</extracomment>
        <translation>Also write a factor of %1 other than 1 and %1, like this: “%2”</translation>
    </message>
    <message>
        <source>0 no es divisor de ningún número</source>
        <translation>0 is not a factor of any number</translation>
    </message>
    <message>
        <source>0 no divide a ningún número</source>
        <translation>0 does not divide any number</translation>
    </message>
    <message>
        <source>%1 no es divisor de %2: %3</source>
        <extracomment>%1 is not a divisor of %2; %3 is the division that shows it, &quot;91 : 7 = 13 y sobran 3&quot;</extracomment>
        <translation>%1 is not a factor of %2: %3</translation>
    </message>
    <message>
        <source>%1 no divide a %2: %3</source>
        <translation>%1 does not divide %2: %3</translation>
    </message>
    <message>
        <source>%1 no es divisor de %2</source>
        <translation>%1 is not a factor of %2</translation>
    </message>
    <message>
        <source>1 y %1 también son divisores de %1</source>
        <translation>1 and %1 are also factors of %1</translation>
    </message>
    <message>
        <source>1 también es divisor de %1: divide a todos los números</source>
        <translation>1 is also a factor of %1: it divides every number</translation>
    </message>
    <message>
        <source>%1 también es divisor de %1: todo número se divide a sí mismo</source>
        <translation>%1 is also a factor of %1: every number divides itself</translation>
    </message>
    <message>
        <source>Tienes el %1: %2 : %1 también es divisor de %2</source>
        <extracomment>%1 is a divisor of %2 the pupil has; &quot;%2 : %1&quot; is the division giving the divisor missing</extracomment>
        <translation>You have %1, so %2 : %1 is also a factor of %2</translation>
    </message>
    <message>
        <source>Te falta 1 divisor</source>
        <translation>You are missing 1 factor</translation>
    </message>
    <message>
        <source>Te faltan %1 divisores</source>
        <translation>You are missing %1 factors</translation>
    </message>
    <message>
        <source>Cuenta como acierto con pistas.</source>
        <translation>It counts as correct with hints.</translation>
    </message>
    <message>
        <source>No suma: ya has visto la solución.</source>
        <translation>It does not add to your score: you have already seen the solution.</translation>
    </message>
    <message>
        <source>No suma: cuenta la primera respuesta.</source>
        <translation>It does not add to your score: the first answer is the one that counts.</translation>
    </message>
</context>
<context>
    <name>integer_checks</name>
    <message>
        <source>Escribe el resultado con un número, por ejemplo −3 o 5.</source>
        <translation>Write the result as a number, for example −3 or 5.</translation>
    </message>
</context>
<context>
    <name>integer_hints</name>
    <message>
        <source>%1 y %2</source>
        <extracomment>%1 and %2 are two worked examples, &quot;(−3)² = 9&quot; and &quot;(−3)³ = −27&quot;</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Restar un número negativo es sumar su opuesto: %1.</source>
        <translation>Subtracting a negative number is adding its opposite: %1.</translation>
    </message>
    <message>
        <source>Restar un número negativo no hace más pequeño el resultado: es sumar su opuesto, %1.</source>
        <translation>Subtracting a negative number does not make the result smaller: it is adding its opposite, %1.</translation>
    </message>
    <message>
        <source>Si los dos números tienen signos distintos, se restan sus valores absolutos y se pone el signo del que tiene mayor valor absoluto: %1.</source>
        <translation>If the two numbers have different signs, subtract their absolute values and give the result the sign of the one with the greater absolute value: %1.</translation>
    </message>
    <message>
        <source>El resultado lleva el signo del número de mayor valor absoluto: %1.</source>
        <translation>The result has the sign of the number with the greater absolute value: %1.</translation>
    </message>
    <message>
        <source>Si los dos números tienen el mismo signo, se suman sus valores absolutos y se pone el signo común: %1.</source>
        <translation>If the two numbers have the same sign, add their absolute values and give the result the sign they share: %1.</translation>
    </message>
    <message>
        <source>Una potencia de base negativa es positiva si el exponente es par y negativa si es impar: %1.</source>
        <translation>A power with a negative base is positive if the exponent is even and negative if it is odd: %1.</translation>
    </message>
    <message>
        <source>Con un número par de factores negativos el resultado es positivo, y con un número impar, negativo: %1.</source>
        <translation>With an even number of negative factors the result is positive, and with an odd number, negative: %1.</translation>
    </message>
    <message>
        <source>Regla de los signos: más por más y menos por menos dan más; más por menos y menos por más dan menos, y lo mismo al dividir: %1.</source>
        <translation>Sign rules: plus times plus and minus times minus give plus; plus times minus and minus times plus give minus, and the same when dividing: %1.</translation>
    </message>
    <message>
        <source>%1, no %2</source>
        <extracomment>%1 is a power worked out as a product, %2 the product it is not, &quot;(−2)³ = … = −8, no (−2) · 3&quot;</extracomment>
        <translation>%1, not %2</translation>
    </message>
    <message>
        <source>Una potencia es un producto de factores iguales: %1.</source>
        <translation>A power is a product of equal factors: %1.</translation>
    </message>
    <message>
        <source>Las multiplicaciones y divisiones se hacen en el orden en que aparecen, de izquierda a derecha: %1.</source>
        <translation>Multiplications and divisions are done in the order they appear, from left to right: %1.</translation>
    </message>
    <message>
        <source>Un signo − delante de un paréntesis cambia el signo de todos los números de dentro al quitarlo: %1.</source>
        <translation>A − sign in front of a bracket changes the sign of every number inside when the bracket is removed: %1.</translation>
    </message>
    <message>
        <source>Primero se hacen las multiplicaciones y divisiones, y después las sumas y restas: %1.</source>
        <translation>First do the multiplications and divisions, and then the additions and subtractions: %1.</translation>
    </message>
    <message>
        <source>La regla de los signos es de la multiplicación y la división, no de la suma: dos números negativos sumados dan otro negativo, %1.</source>
        <translation>The sign rules are for multiplication and division, not for addition: two negative numbers added together give another negative, %1.</translation>
    </message>
    <message>
        <source>El valor absoluto de un número es su distancia al 0, y una distancia nunca es negativa: %1.</source>
        <translation>The absolute value of a number is its distance from 0, and a distance is never negative: %1.</translation>
    </message>
    <message>
        <source>El opuesto de un número tiene el mismo valor absoluto y el signo contrario: %1.</source>
        <translation>The opposite of a number has the same absolute value and the opposite sign: %1.</translation>
    </message>
    <message>
        <source>%1, mientras que %2</source>
        <extracomment>%1 is a power without brackets worked out, &quot;−5² = −(5 · 5) = −25&quot;; %2 the one with them, &quot;(−5)² = 25&quot;</extracomment>
        <translation>%1, whereas %2</translation>
    </message>
    <message>
        <source>En una potencia sin paréntesis, el exponente afecta solo al número, no al signo: %1.</source>
        <translation>In a power without brackets, the exponent applies only to the number, not to the sign: %1.</translation>
    </message>
    <message>
        <source>El signo − de fuera de las barras se queda: primero se calcula el valor absoluto y después se pone el signo, %1.</source>
        <translation>The − sign outside the bars stays: first work out the absolute value and then put the sign, %1.</translation>
    </message>
    <message>
        <source>Al quitar el paréntesis, %1 es %2: más por menos, menos.</source>
        <extracomment>%1 is a bracket with its sign, &quot;+ (−9)&quot;; %2 what it is without the bracket, &quot;− 9&quot;</extracomment>
        <translation>When the bracket is removed, %1 is %2: plus times minus, minus.</translation>
    </message>
    <message>
        <source>Al copiar la línea, el %1 ha perdido su signo: copia cada número con su signo.</source>
        <extracomment>%1 is the number, as written in the line, that lost its sign</extracomment>
        <translation>When you copied the line, the %1 lost its sign: copy each number with its sign.</translation>
    </message>
    <message>
        <source>Los signos están bien; revisa la cuenta %1.</source>
        <extracomment>%1 is the operation to work out again, &quot;−6 + 8&quot;</extracomment>
        <translation>The signs are right; check the calculation %1.</translation>
    </message>
    <message>
        <source>Repasa esa línea: el orden de las operaciones (paréntesis, potencias, multiplicaciones y divisiones, sumas y restas) y el signo de cada número.</source>
        <translation>Go over that line: the order of operations (brackets, powers, multiplications and divisions, additions and subtractions) and the sign of each number.</translation>
    </message>
    <message>
        <source>Primero, restar %1 es sumar %2: %3.</source>
        <extracomment>%1 is a negative number, &quot;−8&quot;; %2 its opposite, &quot;8&quot;; %3 the sum it gives, &quot;−6 + 8&quot;</extracomment>
        <translation>First, subtracting %1 is adding %2: %3.</translation>
    </message>
    <message>
        <source>No es el resultado.</source>
        <translation>That is not the result.</translation>
    </message>
    <message>
        <source>La línea 1 no vale lo mismo que la operación.</source>
        <translation>Line 1 does not have the same value as the operation.</translation>
    </message>
    <message>
        <source>La línea %1 no vale lo mismo que la %2.</source>
        <extracomment>%1 is a line&apos;s number, %2 the number of the line before it</extracomment>
        <translation>Line %1 does not have the same value as line %2.</translation>
    </message>
    <message>
        <source>Repasa el cálculo: el orden de las operaciones (paréntesis, potencias, multiplicaciones y divisiones, sumas y restas) y el signo de cada número.</source>
        <translation>Check the working: the order of operations (brackets, powers, multiplications and divisions, additions and subtractions) and the sign of each number.</translation>
    </message>
    <message>
        <source>No se puede leer la línea %1.</source>
        <extracomment>%1 is a line&apos;s number</extracomment>
        <translation>Line %1 cannot be read.</translation>
    </message>
    <message>
        <source>La línea %1 no se puede calcular.</source>
        <extracomment>%1 is a line&apos;s number</extracomment>
        <translation>Line %1 cannot be worked out.</translation>
    </message>
    <message>
        <source>Vas bien: sigue operando hasta llegar a un solo número.</source>
        <translation>You are on the right track: keep working until you reach a single number.</translation>
    </message>
    <message>
        <source>Vas bien: todas las líneas valen lo mismo. Sigue hasta llegar a un solo número.</source>
        <translation>You are on the right track: all the lines have the same value. Keep going until you reach a single number.</translation>
    </message>
    <message>
        <source>Ordena los números que se dan, todos y sin repetir: %1.</source>
        <extracomment>%1 lists the numbers of the exercise, &quot;−3, 5 y 0&quot;</extracomment>
        <translation>Put the numbers given in order, all of them and with none repeated: %1.</translation>
    </message>
    <message>
        <source>Escribe los dos números con «&lt;» o «&gt;» entre ellos, o solo el signo.</source>
        <translation>Write the two numbers with “&lt;” or “&gt;” between them, or just the sign.</translation>
    </message>
    <message>
        <source>Escribe los números de menor a mayor, separados por «&lt;» o por comas.</source>
        <translation>Write the numbers from smallest to largest, separated by “&lt;” or by commas.</translation>
    </message>
    <message>
        <source>%1, aunque %2 sea mayor que %3</source>
        <extracomment>%1 orders two negative numbers, &quot;−2 &gt; −7&quot;; %2 and %3 are their absolute values, &quot;7&quot; and &quot;2&quot;</extracomment>
        <translation>%1, even though %2 is greater than %3</translation>
    </message>
    <message>
        <source>Entre dos números negativos es mayor el que está más cerca del 0: %1.</source>
        <translation>Of two negative numbers, the greater is the one closer to 0: %1.</translation>
    </message>
    <message>
        <source>El signo no es correcto: en la recta numérica, de dos números es menor el que está más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier positivo.</source>
        <translation>The sign is not correct: on the number line, of two numbers the smaller is the one further to the left; any negative number is less than 0, and 0 is less than any positive number.</translation>
    </message>
    <message>
        <source>No están de menor a mayor: en la recta numérica, de dos números es menor el que está más a la izquierda; cualquier negativo es menor que 0, y 0 es menor que cualquier positivo.</source>
        <translation>They are not from smallest to largest: on the number line, of two numbers the smaller is the one further to the left; any negative number is less than 0, and 0 is less than any positive number.</translation>
    </message>
    <message>
        <source>Revisa el signo de cada dato. %1.</source>
        <extracomment>%1 is the problem&apos;s own sentence saying which amounts carry &quot;−&quot;, without its full stop</extracomment>
        <translation>Check the sign of each amount given. %1.</translation>
    </message>
    <message>
        <source>No hay año 0: después del año 1 a. C. viene el año 1 d. C. Cuenta los años con cuidado al pasar de antes de Cristo a después de Cristo.</source>
        <translation>There is no year 0: after 1 BC comes AD 1. Count the years carefully when going from BC to AD.</translation>
    </message>
    <message>
        <source>No es el resultado. Escribe cada dato con su signo y opera. %1.</source>
        <extracomment>%1 is the problem&apos;s own sentence saying which amounts carry &quot;−&quot;, without its full stop</extracomment>
        <translation>That is not the result. Write each amount given with its sign and work it out. %1.</translation>
    </message>
    <message>
        <source>La operación está bien planteada, con el signo de cada dato; revisa la cuenta.</source>
        <translation>The operation is set up correctly, with the sign of each amount given; check the calculation.</translation>
    </message>
</context>
<context>
    <name>integers</name>
    <message>
        <source>Ordenar números enteros</source>
        <translation>Ordering integers</translation>
    </message>
    <message>
        <source>En la recta numérica, de dos números es menor el que está más a la izquierda. Cualquier negativo es menor que 0 y que cualquier positivo; entre dos negativos, es menor el de mayor valor absoluto, el que está más lejos del 0.</source>
        <translation>On the number line, of two numbers the smaller is the one further to the left. Any negative number is less than 0 and less than any positive number; of two negative numbers, the smaller is the one with the greater absolute value, the one further from 0.</translation>
    </message>
    <message>
        <source>%1 en la recta numérica: de izquierda a derecha, %2.</source>
        <extracomment>%1 lists the numbers as given, %2 the same numbers from least to greatest</extracomment>
        <translation>%1 on the number line: from left to right, %2.</translation>
    </message>
    <message>
        <source>Imagina los números en la recta numérica: el menor es el que está más a la izquierda.</source>
        <translation>Imagine the numbers on the number line: the smallest is the one furthest to the left.</translation>
    </message>
    <message>
        <source>Los negativos van antes que el 0 y que los positivos.</source>
        <translation>Negative numbers come before 0 and before positive numbers.</translation>
    </message>
    <message>
        <source>Entre dos negativos es menor el de mayor valor absoluto: el que está más lejos del 0.</source>
        <translation>Of two negative numbers, the smaller is the one with the greater absolute value: the one further from 0.</translation>
    </message>
    <message>
        <source>Cuidado: no hay año 0. Al pasar de antes de Cristo a después de Cristo, se suma 1 a lo que da la operación.</source>
        <translation>Careful: there is no year 0. When going from BC to AD, add 1 to what the operation gives.</translation>
    </message>
    <message>
        <source>¿Qué datos llevan signo −? Escribe la operación con cada dato con su signo y calcúlala.</source>
        <translation>Which amounts given have a − sign? Write the operation, giving each amount its sign, and work it out.</translation>
    </message>
</context>
<context>
    <name>kinds</name>
    <message>
        <source>Descomponer</source>
        <translation>Prime factorisation</translation>
    </message>
    <message>
        <source>Pasar a base b</source>
        <translation>Convert to base b</translation>
    </message>
    <message>
        <source>Pasar a decimal</source>
        <translation>Convert to base 10</translation>
    </message>
    <message>
        <source>¿Es primo?</source>
        <translation>Is it prime?</translation>
    </message>
    <message>
        <source>Divisores de N</source>
        <translation>Factors of N</translation>
    </message>
    <message>
        <source>Problemas de %1 y %2</source>
        <extracomment>%1 is m.c.d., %2 m.c.m.</extracomment>
        <translation>%1 and %2 problems</translation>
    </message>
    <message>
        <source>Base 2 (ida y vuelta)</source>
        <translation>Base 2 (both ways)</translation>
    </message>
    <message>
        <source>Enteros: sumas y restas</source>
        <translation>Integers: addition and subtraction</translation>
    </message>
    <message>
        <source>Enteros: quitar paréntesis</source>
        <translation>Integers: removing brackets</translation>
    </message>
    <message>
        <source>Enteros: multiplicar y dividir</source>
        <translation>Integers: multiplying and dividing</translation>
    </message>
    <message>
        <source>Enteros: ordenar</source>
        <translation>Integers: ordering</translation>
    </message>
    <message>
        <source>Enteros: valor absoluto y opuesto</source>
        <translation>Integers: absolute value and opposite</translation>
    </message>
    <message>
        <source>Enteros: potencias</source>
        <translation>Integers: powers</translation>
    </message>
    <message>
        <source>Enteros: operaciones combinadas</source>
        <translation>Integers: order of operations</translation>
    </message>
    <message>
        <source>Enteros: problemas</source>
        <translation>Integers: problems</translation>
    </message>
</context>
<context>
    <name>own</name>
    <message>
        <source>Escribe los datos del ejercicio.</source>
        <translation>Write the data of the exercise.</translation>
    </message>
    <message>
        <source>Escribe un número entero de %1 a %2.</source>
        <extracomment>%1 is the least number the exercise takes (0, 1 or 2), %2 the largest of the program</extracomment>
        <translation>Write a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande: el mayor número que admite el programa es %2.</source>
        <extracomment>%1 is the number written, %2 the largest the program takes</extracomment>
        <translation>%1 is too large: the largest number the program takes is %2.</translation>
    </message>
    <message>
        <source>Escribe %1 números distintos mayores que 0, separados por comas.</source>
        <extracomment>%1 is how many numbers</extracomment>
        <translation>Write %1 different numbers greater than 0, separated by commas.</translation>
    </message>
    <message>
        <source>Escribe de %1 a %2 números distintos mayores que 0, separados por comas (por ejemplo, 12, 18).</source>
        <extracomment>%1 and %2 are how many numbers at least and at most</extracomment>
        <translation>Write %1 to %2 different numbers greater than 0, separated by commas (for example, 12, 18).</translation>
    </message>
    <message>
        <source>Escribe de 2 a %1 enteros distintos, separados por comas (por ejemplo, −8, 5, 0, −3).</source>
        <extracomment>%1 is how many integers at most</extracomment>
        <translation>Write 2 to %1 different integers, separated by commas (for example, −8, 5, 0, −3).</translation>
    </message>
    <message>
        <source>%1 se sale del rango del programa, que va de %2 a %3.</source>
        <extracomment>%1 is the number written; %2 and %3 the least and the largest the program takes</extracomment>
        <translation>%1 is outside the program’s range, which goes from %2 to %3.</translation>
    </message>
    <message>
        <source>El %1 está repetido: escribe números distintos.</source>
        <extracomment>%1 is a number written twice</extracomment>
        <translation>%1 is repeated: write different numbers.</translation>
    </message>
    <message>
        <source>El %1 de estos números pasa de %2, el mayor número que admite el programa.</source>
        <extracomment>%1 is m.c.m., %2 the largest number of the program</extracomment>
        <translation>The %1 of these numbers is more than %2, the largest number the program takes.</translation>
    </message>
    <message>
        <source>Escribe las cifras del número en base %1.</source>
        <extracomment>%1 is the base, from 2 to 16</extracomment>
        <translation>Write the digits of the number in base %1.</translation>
    </message>
    <message>
        <source>%1 no es una cifra de la base %2.</source>
        <extracomment>%1 is a digit, %2 the base</extracomment>
        <translation>%1 is not a digit of base %2.</translation>
    </message>
    <message>
        <source>%1 en base %2 pasa de %3, el mayor número que admite el programa.</source>
        <extracomment>%1 are the digits, %2 the base, %3 the largest number of the program</extracomment>
        <translation>%1 in base %2 is more than %3, the largest number the program takes.</translation>
    </message>
    <message>
        <source>Esta historia cuenta solo dos números.</source>
        <translation>This story tells only two numbers.</translation>
    </message>
    <message>
        <source>Esta historia cuenta %1 cantidades: escribe %1 números mayores que 0, separados por comas.</source>
        <extracomment>%1 is how many amounts the story tells, 2 or 3</extracomment>
        <translation>This story tells %1 amounts: write %1 numbers greater than 0, separated by commas.</translation>
    </message>
    <message>
        <source>El submarino sigue bajo el nivel del mar: lo que sube tiene que ser menos que la profundidad.</source>
        <translation>The submarine stays below sea level: what it rises must be less than its depth.</translation>
    </message>
    <message>
        <source>Escribe una operación con enteros, como −8 + (−5) · 2; un número solo no tiene nada que calcular.</source>
        <translation>Write an operation with integers, such as −8 + (−5) · 2; a number alone has nothing to work out.</translation>
    </message>
    <message>
        <source>Este ejercicio es de sumas y restas: escribe una operación sin multiplicaciones, divisiones, potencias ni raíces.</source>
        <translation>This exercise is about adding and subtracting: write an operation with no multiplications, divisions, powers or roots.</translation>
    </message>
    <message>
        <source>Este ejercicio es de quitar paréntesis: escribe una operación con paréntesis.</source>
        <translation>This exercise is about removing brackets: write an operation with brackets.</translation>
    </message>
    <message>
        <source>Este ejercicio es de la regla de los signos: escribe una operación con alguna multiplicación o división.</source>
        <translation>This exercise is about the sign rules: write an operation with a multiplication or a division.</translation>
    </message>
    <message>
        <source>Este ejercicio es de valor absoluto y opuesto: escribe una operación con |…| o con op(…).</source>
        <translation>This exercise is about absolute value and opposite: write an operation with |…| or op(…).</translation>
    </message>
    <message>
        <source>Este ejercicio es de potencias: escribe una operación con alguna potencia, como (−2)^3.</source>
        <translation>This exercise is about powers: write an operation with a power, such as (−2)^3.</translation>
    </message>
</context>
<context>
    <name>pasted</name>
    <message>
        <source>No se puede pegar</source>
        <translation>Cannot paste</translation>
    </message>
    <message>
        <source>El texto pegado tiene un carácter invisible (%1) que aquí no se puede leer. No se ha pegado nada.</source>
        <translation>The pasted text has an invisible character (%1), which cannot be read here. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>El texto pegado tiene «%1» (%2), que aquí no se puede leer. No se ha pegado nada.</source>
        <translation>The pasted text has “%1” (%2), which cannot be read here. Nothing has been pasted.</translation>
    </message>
    <message>
        <source>El texto pegado tiene %1 caracteres y en este campo solo caben %2 más. No se ha pegado nada.</source>
        <translation>The pasted text has %1 characters, and this field has room for only %2 more. Nothing has been pasted.</translation>
    </message>
</context>
<context>
    <name>plans</name>
    <message>
        <source>Escribe antes un número en la ventana principal.</source>
        <translation>First write a number in the main window.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números.</source>
        <translation>The series needs at least two numbers.</translation>
    </message>
    <message>
        <source>Calcula antes una operación en el panel de operaciones de la ventana principal.</source>
        <translation>First calculate an operation in the operations panel of the main window.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números distintos.</source>
        <translation>The series needs at least two different numbers.</translation>
    </message>
    <message>
        <source>Los problemas con enteros no se toman de la calculadora: pulsa «Nuevo».</source>
        <translation>Problems with integers are not taken from the calculator: press “New”.</translation>
    </message>
    <message>
        <source>Para este ejercicio el rango tiene que tener al menos dos números distintos de 0; puede incluir negativos (por ejemplo, desde −20 hasta 20).</source>
        <translation>For this exercise the range must have at least two numbers other than 0; it can include negatives (for example, from −20 to 20).</translation>
    </message>
    <message>
        <source>Para descomponer hace falta un número mayor que 1 entre «Desde» y «Hasta».</source>
        <extracomment>«Desde» and «Hasta» are the fields of the range in the windows</extracomment>
        <translation>For a prime factorisation you need a number greater than 1 between “From” and “To”.</translation>
    </message>
    <message>
        <source>Para preguntar si un número es primo hace falta uno mayor que 1 entre «Desde» y «Hasta».</source>
        <translation>To ask whether a number is prime you need one greater than 1 between “From” and “To”.</translation>
    </message>
    <message>
        <source>Para buscar divisores hace falta un número mayor que 0 entre «Desde» y «Hasta».</source>
        <translation>To look for factors you need a number greater than 0 between “From” and “To”.</translation>
    </message>
    <message>
        <source>Para el %1 hacen falta %2 números distintos mayores que 0 entre «Desde» y «Hasta».</source>
        <extracomment>%1 is m.c.d. or m.c.m.; %2 how many numbers it needs, 2 or 3</extracomment>
        <translation>For the %1 you need %2 different numbers greater than 0 between “From” and “To”.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de %3: prueba con números más pequeños o con 2 números.</source>
        <extracomment>%1 is how many numbers, 2 or 3; %2 is m.c.m.; %3 the largest number the program takes</extracomment>
        <translation>I cannot find %1 different numbers between “From” and “To” whose %2 is not more than %3: try smaller numbers or 2 numbers.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 no pase de %3: prueba con números más pequeños.</source>
        <translation>I cannot find %1 different numbers between “From” and “To” whose %2 is not more than %3: try smaller numbers.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda calcular el programa: prueba con números más pequeños o con 2 números.</source>
        <extracomment>%1 is how many numbers, 2 or 3; %2 is m.c.m.</extracomment>
        <translation>I cannot find %1 different numbers between “From” and “To” whose %2 the program can calculate: try smaller numbers or 2 numbers.</translation>
    </message>
    <message>
        <source>No encuentro entre «Desde» y «Hasta» %1 números distintos cuyo %2 pueda calcular el programa: prueba con números más pequeños.</source>
        <translation>I cannot find %1 different numbers between “From” and “To” whose %2 the program can calculate: try smaller numbers.</translation>
    </message>
    <message>
        <source>Para un problema hacen falta %1 números distintos mayores que 1 entre «Desde» y «Hasta».</source>
        <extracomment>%1 is how many numbers a problem needs, 2 or 3</extracomment>
        <translation>A problem needs %1 different numbers greater than 1 between “From” and “To”.</translation>
    </message>
    <message>
        <source>No hay N y la serie está vacía</source>
        <translation>There is no N and the series is empty</translation>
    </message>
    <message>
        <source>No hay N y la serie no tiene ninguno</source>
        <extracomment>N is the calculator&apos;s number; &quot;ninguno&quot;: no number that fits, said after the colon that follows</extracomment>
        <translation>There is no N and the series has none</translation>
    </message>
    <message>
        <source>N vale %1 y la serie está vacía</source>
        <extracomment>N is the calculator&apos;s number, %1 its value</extracomment>
        <translation>N is %1 and the series is empty</translation>
    </message>
    <message>
        <source>N vale %1 y la serie no tiene ninguno</source>
        <extracomment>N is the calculator&apos;s number, %1 its value; &quot;ninguno&quot;: no number that fits, said after the colon that follows</extracomment>
        <translation>N is %1 and the series has none</translation>
    </message>
    <message>
        <source>para descomponer hace falta un número mayor que 1</source>
        <translation>for a prime factorisation you need a number greater than 1</translation>
    </message>
    <message>
        <source>para preguntar si es primo hace falta un número mayor que 1</source>
        <translation>to ask whether it is prime you need a number greater than 1</translation>
    </message>
    <message>
        <source>para buscar divisores hace falta un número mayor que 0</source>
        <translation>to look for factors you need a number greater than 0</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 says what the board has, &quot;N vale 1 y la serie está vacía&quot;; %2 what the exercise needs, &quot;para descomponer hace falta un número mayor que 1&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>La serie necesita al menos dos números distintos de 0.</source>
        <translation>The series needs at least two numbers other than 0.</translation>
    </message>
    <message>
        <source>Un problema usa 2 o 3 números, y la serie tiene %1 sin contar el 0.</source>
        <extracomment>%1 is how many numbers the series has</extracomment>
        <translation>A problem uses 2 or 3 numbers, and the series has %1 not counting 0.</translation>
    </message>
    <message>
        <source>Un problema usa 2 o 3 números, y la serie tiene %1.</source>
        <translation>A problem uses 2 or 3 numbers, and the series has %1.</translation>
    </message>
    <message>
        <source>El %1 de la serie sin el 0 pasa de %2.</source>
        <extracomment>%1 is m.c.m.; %2 the largest number the program takes</extracomment>
        <translation>The %1 of the series without 0 is more than %2.</translation>
    </message>
    <message>
        <source>El %1 de la serie pasa de %2.</source>
        <translation>The %1 of the series is more than %2.</translation>
    </message>
</context>
<context>
    <name>problems</name>
    <message>
        <source>El suelo de una habitación mide %1 cm de largo y %2 cm de ancho. Se quiere cubrir con baldosas cuadradas iguales, lo más grandes posible y sin cortar ninguna. ¿Cuántos centímetros mide el lado de cada baldosa?</source>
        <extracomment>%1 is the room&apos;s length, %2 its width</extracomment>
        <translation>The floor of a room is %1 cm long and %2 cm wide. It is to be covered with equal square tiles, as large as possible and without cutting any. How many centimetres long is the side of each tile?</translation>
    </message>
    <message>
        <source>El lado de la baldosa tiene que caber un número exacto de veces en el largo y en el ancho, y ser lo mayor posible: se busca un divisor común, el mayor</source>
        <translation>The side of the tile has to fit an exact number of times into the length and into the width, and be as large as possible: we are looking for a common factor, the highest one</translation>
    </message>
    <message>
        <source>Cada baldosa mide %1 cm de lado.</source>
        <translation>The side of each tile is %1 cm long.</translation>
    </message>
    <message>
        <source>Tenemos tres cuerdas de %1 metros.</source>
        <extracomment>%1 lists the ropes&apos; lengths, &quot;12, 18 y 30&quot;</extracomment>
        <translation>We have three ropes that are %1 metres long.</translation>
    </message>
    <message>
        <source>Tenemos dos cuerdas de %1 metros.</source>
        <translation>We have two ropes that are %1 metres long.</translation>
    </message>
    <message>
        <source>Queremos cortarlas en trozos iguales, lo más largos posible, sin que sobre nada. ¿Cuántos metros mide cada trozo?</source>
        <translation>We want to cut them into equal pieces, as long as possible, with nothing left over. How many metres long is each piece?</translation>
    </message>
    <message>
        <source>Cada trozo tiene que caber un número exacto de veces en cada cuerda, y ser lo más largo posible: se busca un divisor común, el mayor</source>
        <translation>Each piece has to fit an exact number of times into each rope, and be as long as possible: we are looking for a common factor, the highest one</translation>
    </message>
    <message>
        <source>Cada trozo mide %1 m.</source>
        <translation>Each piece is %1 m long.</translation>
    </message>
    <message>
        <source>Una papelería tiene %1 lápices rojos, %2 azules y %3 verdes.</source>
        <translation>A stationery shop has %1 red pencils, %2 blue ones and %3 green ones.</translation>
    </message>
    <message>
        <source>Una papelería tiene %1 lápices rojos y %2 azules.</source>
        <translation>A stationery shop has %1 red pencils and %2 blue ones.</translation>
    </message>
    <message>
        <source>Quiere hacer paquetes iguales, con el mayor número de lápices posible, todos del mismo color y sin que sobre ninguno. ¿Cuántos lápices lleva cada paquete?</source>
        <translation>It wants to make equal packs, with as many pencils as possible, all of the same colour and with none left over. How many pencils go in each pack?</translation>
    </message>
    <message>
        <source>El número de lápices de un paquete tiene que dividir exactamente a cada cantidad, y ser el mayor posible: se busca un divisor común, el mayor</source>
        <translation>The number of pencils in a pack has to divide each amount exactly, and be as large as possible: we are looking for a common factor, the highest one</translation>
    </message>
    <message>
        <source>Cada paquete lleva %1 lápiz.</source>
        <translation>Each pack holds %1 pencil.</translation>
    </message>
    <message>
        <source>Cada paquete lleva %1 lápices.</source>
        <translation>Each pack holds %1 pencils.</translation>
    </message>
    <message>
        <source>lápices</source>
        <extracomment>The unit after the answer in the key, &quot;12 lápices&quot;</extracomment>
        <translation>pencils</translation>
    </message>
    <message>
        <source>En una competición participan %1 alumnos de 1.º, %2 de 2.º y %3 de 3.º.</source>
        <extracomment>%1, %2 and %3 are how many pupils each year has</extracomment>
        <translation>%1 pupils from the first year, %2 from the second year and %3 from the third year take part in a competition.</translation>
    </message>
    <message>
        <source>En una competición participan %1 alumnos de 1.º y %2 de 2.º.</source>
        <translation>%1 pupils from the first year and %2 from the second year take part in a competition.</translation>
    </message>
    <message>
        <source>Se forman equipos con el mismo número de alumnos, todos del mismo curso, lo más grandes posible y sin que nadie se quede fuera. ¿Cuántos alumnos tiene cada equipo?</source>
        <translation>Teams are made with the same number of pupils, all from the same year, as large as possible and with nobody left out. How many pupils are in each team?</translation>
    </message>
    <message>
        <source>El número de alumnos de un equipo tiene que dividir exactamente a los de cada curso, y ser el mayor posible: se busca un divisor común, el mayor</source>
        <translation>The number of pupils in a team has to divide the number in each year exactly, and be as large as possible: we are looking for a common factor, the highest one</translation>
    </message>
    <message>
        <source>Cada equipo tiene %1 alumno.</source>
        <translation>Each team has %1 pupil.</translation>
    </message>
    <message>
        <source>Cada equipo tiene %1 alumnos.</source>
        <translation>Each team has %1 pupils.</translation>
    </message>
    <message>
        <source>alumnos</source>
        <extracomment>The unit after the answer in the key, &quot;6 alumnos&quot;</extracomment>
        <translation>pupils</translation>
    </message>
    <message>
        <source>Tres autobuses salen de la misma parada: uno cada %1 minutos, otro cada %2 y otro cada %3.</source>
        <extracomment>%1, %2 and %3 are how often each bus leaves, in minutes</extracomment>
        <translation>Three buses leave from the same stop: one every %1 minutes, another every %2 and another every %3.</translation>
    </message>
    <message>
        <source>Dos autobuses salen de la misma parada: uno cada %1 minutos y otro cada %2.</source>
        <translation>Two buses leave from the same stop: one every %1 minutes and the other every %2.</translation>
    </message>
    <message>
        <source>Si acaban de salir a la vez, ¿dentro de cuántos minutos volverán a salir juntos?</source>
        <translation>If they have just left at the same time, in how many minutes will they leave together again?</translation>
    </message>
    <message>
        <source>Vuelven a salir juntos cuando ha pasado un número exacto de vueltas de cada autobús, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>They leave together again when a whole number of each bus&apos;s intervals has passed, as soon as possible: we are looking for a common multiple, the lowest one</translation>
    </message>
    <message>
        <source>Volverán a salir juntos dentro de %1 minutos.</source>
        <translation>They will leave together again in %1 minutes.</translation>
    </message>
    <message>
        <source>minutos</source>
        <extracomment>The unit after the answer in the key, &quot;36 minutos&quot;</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Tres faros de la costa se encienden: uno cada %1 segundos, otro cada %2 y otro cada %3.</source>
        <extracomment>%1, %2 and %3 are how often each lighthouse lights up, in seconds</extracomment>
        <translation>Three lighthouses on the coast light up: one every %1 seconds, another every %2 and another every %3.</translation>
    </message>
    <message>
        <source>Dos faros de la costa se encienden: uno cada %1 segundos y otro cada %2.</source>
        <translation>Two lighthouses on the coast light up: one every %1 seconds and the other every %2.</translation>
    </message>
    <message>
        <source>Ahora se han encendido a la vez. ¿Dentro de cuántos segundos volverán a encenderse juntos?</source>
        <translation>They have just lit up at the same time. In how many seconds will they light up together again?</translation>
    </message>
    <message>
        <source>Se vuelven a encender juntos cuando han pasado varias vueltas exactas de cada faro, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>They light up together again when a whole number of each lighthouse&apos;s intervals has passed, as soon as possible: we are looking for a common multiple, the lowest one</translation>
    </message>
    <message>
        <source>Volverán a encenderse juntos dentro de %1 segundos.</source>
        <translation>They will light up together again in %1 seconds.</translation>
    </message>
    <message>
        <source>segundos</source>
        <extracomment>The unit after the answer in the key, &quot;60 segundos&quot;</extracomment>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Se apilan cajas de %1 cm de alto en una columna, cajas de %2 cm en otra y cajas de %3 cm en una tercera.</source>
        <extracomment>%1, %2 and %3 are the heights of the boxes of each column</extracomment>
        <translation>Boxes %1 cm high are stacked in one column, boxes %2 cm high in another and boxes %3 cm high in a third.</translation>
    </message>
    <message>
        <source>Se apilan cajas de %1 cm de alto en una columna y cajas de %2 cm en otra.</source>
        <translation>Boxes %1 cm high are stacked in one column and boxes %2 cm high in another.</translation>
    </message>
    <message>
        <source>¿A qué altura, la menor posible, quedan las tres columnas igual de altas? Escríbela en centímetros.</source>
        <translation>At what height, the lowest possible, are the three columns equally tall? Write it in centimetres.</translation>
    </message>
    <message>
        <source>¿A qué altura, la menor posible, quedan las dos columnas igual de altas? Escríbela en centímetros.</source>
        <translation>At what height, the lowest possible, are the two columns equally tall? Write it in centimetres.</translation>
    </message>
    <message>
        <source>La altura tiene que ser un número exacto de cajas en cada columna, y la menor posible: se busca un múltiplo común, el menor</source>
        <translation>The height has to be a whole number of boxes in each column, and the lowest possible: we are looking for a common multiple, the lowest one</translation>
    </message>
    <message>
        <source>Las columnas quedan igual de altas a %1 cm.</source>
        <translation>The columns are equally tall at %1 cm.</translation>
    </message>
    <message>
        <source>Ana va a la piscina cada %1 días; Luis, cada %2; y Marta, cada %3. Hoy han coincidido los tres. ¿Dentro de cuántos días volverán a coincidir?</source>
        <extracomment>%1, %2 and %3 are how often each one goes to the pool, in days</extracomment>
        <translation>Ana goes to the swimming pool every %1 days; Luis, every %2; and Marta, every %3. Today all three were there on the same day. In how many days will they be there on the same day again?</translation>
    </message>
    <message>
        <source>Ana va a la piscina cada %1 días, y Luis, cada %2. Hoy han coincidido. ¿Dentro de cuántos días volverán a coincidir?</source>
        <translation>Ana goes to the swimming pool every %1 days, and Luis every %2. Today they were both there on the same day. In how many days will they be there on the same day again?</translation>
    </message>
    <message>
        <source>Vuelven a coincidir cuando han pasado un número exacto de veces los días de cada uno, lo antes posible: se busca un múltiplo común, el menor</source>
        <translation>They are there on the same day again when each one&apos;s number of days has gone by a whole number of times, as soon as possible: we are looking for a common multiple, the lowest one</translation>
    </message>
    <message>
        <source>Volverán a coincidir dentro de %1 días.</source>
        <translation>They will be there on the same day again in %1 days.</translation>
    </message>
    <message>
        <source>días</source>
        <extracomment>The unit after the answer in the key, &quot;12 días&quot;</extracomment>
        <translation>days</translation>
    </message>
    <message>
        <source>%1, es decir, el %2 de %3</source>
        <extracomment>%1 says what the problem asks for and why; %2 is m.c.d. or m.c.m.; %3 lists the numbers, &quot;12 y 18&quot;</extracomment>
        <translation>%1, that is, the %2 of %3</translation>
    </message>
    <message>
        <source>Qué se busca</source>
        <translation>What we are looking for</translation>
    </message>
    <message>
        <source>Respuesta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>A las siete de la mañana, el termómetro marcaba %1 grados bajo cero. Hasta el mediodía, la temperatura subió %2 grados. ¿Qué temperatura marcaba al mediodía?</source>
        <extracomment>%1 is how many degrees below zero, %2 how many degrees it rose</extracomment>
        <translation>At seven in the morning, the thermometer showed %1 degrees below zero. By midday, the temperature had risen %2 degrees. What temperature did it show at midday?</translation>
    </message>
    <message>
        <source>Al mediodía marcaba %1.</source>
        <extracomment>%1 is a temperature, &quot;−3 °C&quot;</extracomment>
        <translation>At midday it showed %1.</translation>
    </message>
    <message>
        <source>Los grados bajo cero se escriben con − y lo que sube la temperatura, con +: 4 grados bajo cero son −4 °C, y subir 6 grados es sumar 6</source>
        <translation>Degrees below zero are written with − and a rise in temperature with +: 4 degrees below zero is −4 °C, and rising 6 degrees is adding 6</translation>
    </message>
    <message>
        <source>Por la tarde, el termómetro marcaba %1 grados. Por la noche, la temperatura bajó %2 grados. ¿Qué temperatura marcaba por la noche?</source>
        <extracomment>%1 is a temperature in degrees, %2 how many degrees it fell</extracomment>
        <translation>In the afternoon, the thermometer showed %1 degrees. During the night, the temperature fell %2 degrees. What temperature did it show at night?</translation>
    </message>
    <message>
        <source>Por la noche marcaba %1.</source>
        <extracomment>%1 is a temperature, &quot;−3 °C&quot;</extracomment>
        <translation>At night it showed %1.</translation>
    </message>
    <message>
        <source>Lo que baja la temperatura se escribe con − y lo que sube, con +: bajar 6 grados es sumar −6, y por debajo de 0 los grados son negativos</source>
        <translation>A fall in temperature is written with − and a rise with +: falling 6 degrees is adding −6, and below 0 the degrees are negative</translation>
    </message>
    <message>
        <source>Un ascensor está en la planta %1. Baja %2 plantas para ir al aparcamiento. ¿En qué planta se detiene? (La planta baja es la 0 y los sótanos tienen número negativo.)</source>
        <extracomment>%1 is the floor the lift is on, %2 how many floors it goes down</extracomment>
        <translation>A lift is on floor %1. It goes down %2 floors to get to the car park. On which floor does it stop? (The ground floor is floor 0 and the basements have negative numbers.)</translation>
    </message>
    <message>
        <source>planta %1</source>
        <extracomment>The answer in the key, %1 a floor&apos;s number, &quot;planta −2&quot;</extracomment>
        <translation>floor %1</translation>
    </message>
    <message>
        <source>Se detiene en la planta %1.</source>
        <translation>It stops on floor %1.</translation>
    </message>
    <message>
        <source>Se detiene en la planta %1, el sótano %2.</source>
        <extracomment>%1 is a floor below 0, &quot;−2&quot;; %2 the same as a basement&apos;s number, &quot;2&quot;</extracomment>
        <translation>It stops on floor %1, basement %2.</translation>
    </message>
    <message>
        <source>Las plantas que se bajan se escriben con − y las que se suben, con +; los sótanos son plantas negativas: bajar 3 plantas es sumar −3, y el segundo sótano es la planta −2</source>
        <translation>Floors going down are written with − and floors going up with +; the basements are negative floors: going down 3 floors is adding −3, and the second basement is floor −2</translation>
    </message>
    <message>
        <source>Un submarino navega a %1 metros bajo el nivel del mar. Sube %2 metros. ¿A qué altura respecto del nivel del mar está ahora?</source>
        <extracomment>%1 is how many metres below sea level, %2 how many metres it goes up</extracomment>
        <translation>A submarine is sailing %1 metres below sea level. It goes up %2 metres. At what height relative to sea level is it now?</translation>
    </message>
    <message>
        <source>Está a %1 m de altitud, es decir, a %2 m bajo el nivel del mar.</source>
        <extracomment>%1 is the altitude, &quot;−20&quot;; %2 the same below sea level, &quot;20&quot;</extracomment>
        <translation>It is at an altitude of %1 m, that is, %2 m below sea level.</translation>
    </message>
    <message>
        <source>Lo que está bajo el nivel del mar se escribe con − y lo que se sube, con +: 30 metros bajo el nivel del mar son −30 m, y subir 10 metros es sumar 10</source>
        <translation>What is below sea level is written with − and going up with +: 30 metres below sea level is −30 m, and going up 10 metres is adding 10</translation>
    </message>
    <message>
        <source>Luis tiene %1 € en su cuenta. Paga un recibo de %2 € y después ingresa %3 €. ¿Cuál es su saldo?</source>
        <extracomment>%1 is what the account has, %2 the bill paid, %3 what is paid in, all in euros</extracomment>
        <translation>Luis has %1 € in his account. He pays a bill of %2 € and then pays in %3 €. What is his balance?</translation>
    </message>
    <message>
        <source>Su saldo es %1 €.</source>
        <translation>His balance is %1 €.</translation>
    </message>
    <message>
        <source>Su saldo es %1 €: debe %2 € al banco.</source>
        <extracomment>%1 is the balance below 0, &quot;−5&quot;; %2 what is owed, &quot;5&quot;</extracomment>
        <translation>His balance is %1 €: he owes the bank %2 €.</translation>
    </message>
    <message>
        <source>Lo que se tiene o se ingresa se escribe con + y lo que se paga o se debe, con −: pagar 8 € es sumar −8, y deber 8 € es tener −8 €</source>
        <translation>What you have or pay in is written with + and what you pay or owe with −: paying 8 € is adding −8, and owing 8 € is having −8 €</translation>
    </message>
    <message>
        <source>Un sabio griego nació en el año %1 antes de Cristo y vivió %2 años. ¿En qué año murió? (No hubo año 0: después del año 1 a. C. vino el 1 d. C.)</source>
        <extracomment>%1 is a year before Christ, %2 how many years the sage lived</extracomment>
        <translation>A Greek scholar was born in the year %1 BC and lived for %2 years. In what year did he die? (There was no year 0: after 1 BC came AD 1.)</translation>
    </message>
    <message>
        <source>Murió en el año %1.</source>
        <extracomment>%1 is a year with its era, &quot;30 a. C.&quot;</extracomment>
        <translation>He died in the year %1.</translation>
    </message>
    <message>
        <source>Murió en el año %1: como no hay año 0, al pasar de antes a después de Cristo se suma 1.</source>
        <extracomment>%1 is a year with its era, &quot;12 d. C.&quot;</extracomment>
        <translation>He died in the year %1: as there is no year 0, when going from BC to AD, 1 is added.</translation>
    </message>
    <message>
        <source>Los años antes de Cristo se escriben con − y los años que pasan se suman: el año 30 a. C. es −30, y 10 años después es −30 + 10</source>
        <translation>Years BC are written with − and the years that pass are added: the year 30 BC is −30, and 10 years later is −30 + 10</translation>
    </message>
    <message>
        <source>%1. La operación es %2.</source>
        <extracomment>%1 says which amounts carry &quot;−&quot; and which &quot;+&quot;; %2 is the operation, &quot;−5 + 8&quot;</extracomment>
        <translation>%1. The operation is %2.</translation>
    </message>
    <message>
        <source>Problema con números enteros</source>
        <translation>Problem with integers</translation>
    </message>
    <message>
        <source>%1 a. C.</source>
        <translation>%1 BC</translation>
    </message>
    <message>
        <source>%1 d. C.</source>
        <translation>AD %1</translation>
    </message>
    <message>
        <source>Baldosas para un suelo</source>
        <translation>Tiles for a floor</translation>
    </message>
    <message>
        <source>Cuerdas en trozos iguales</source>
        <translation>Ropes cut into equal pieces</translation>
    </message>
    <message>
        <source>Lápices en paquetes iguales</source>
        <translation>Pencils in equal packs</translation>
    </message>
    <message>
        <source>Alumnos en equipos iguales</source>
        <translation>Pupils in equal teams</translation>
    </message>
    <message>
        <source>Autobuses que salen de la misma parada</source>
        <translation>Buses leaving the same stop</translation>
    </message>
    <message>
        <source>Faros que se encienden a la vez</source>
        <translation>Lighthouses that flash together</translation>
    </message>
    <message>
        <source>Columnas de cajas igual de altas</source>
        <translation>Columns of boxes of equal height</translation>
    </message>
    <message>
        <source>Amigos que coinciden en la piscina</source>
        <translation>Friends who meet at the pool</translation>
    </message>
    <message>
        <source>La temperatura bajo cero sube</source>
        <translation>A temperature below zero rises</translation>
    </message>
    <message>
        <source>La temperatura baja por la noche</source>
        <translation>The temperature falls at night</translation>
    </message>
    <message>
        <source>Un ascensor baja al aparcamiento</source>
        <translation>A lift goes down to the car park</translation>
    </message>
    <message>
        <source>Un submarino sube</source>
        <translation>A submarine rises</translation>
    </message>
    <message>
        <source>Un recibo y un ingreso en una cuenta</source>
        <translation>A bill and a payment into an account</translation>
    </message>
    <message>
        <source>Un sabio nacido antes de Cristo</source>
        <translation>A sage born before Christ</translation>
    </message>
</context>
<context>
    <name>procedure</name>
    <message>
        <source>Cambio de base de %1</source>
        <translation>Changing the base of %1</translation>
    </message>
    <message>
        <source>En base %1</source>
        <extracomment>%1 is a base: &quot;En base 2&quot;</extracomment>
        <translation>In base %1</translation>
    </message>
    <message>
        <source>Operaciones combinadas: la operación de la calculadora</source>
        <translation>Order of operations: the calculator&apos;s operation</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Escribe un número en N, o elige uno de la serie, para ver cómo se descompone y cómo se escribe en cada base.</source>
        <extracomment>N is the name of the number&apos;s field in the main window</extracomment>
        <translation>Write a number in N, or choose one from the series, to see how it is decomposed into prime factors and how it is written in each base.</translation>
    </message>
    <message>
        <source>m.c.d. y m.c.m. de la serie</source>
        <translation>HCF and LCM of the series</translation>
    </message>
    <message>
        <source>Añade al menos dos números a la serie para ver cómo se calculan su m.c.d. y su m.c.m.</source>
        <translation>Add at least two numbers to the series to see how their HCF and LCM are worked out.</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Aciertos: %1 de %2, con pistas: %3</source>
        <extracomment>%1 answers right out of %2, %3 of them with hints</extracomment>
        <translation>Correct: %1 out of %2, with hints: %3</translation>
    </message>
    <message>
        <source>Paso %1: %2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step itself, &quot;180 : 2 = 90&quot;</extracomment>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>ningún ejercicio hecho todavía</source>
        <translation>no exercises done yet</translation>
    </message>
    <message>
        <source>%1 hecho, %2 bien sin ayuda, %3 con pistas, racha de %4</source>
        <extracomment>%1 exercises done, %2 right without help, %3 right with hints; %4 right in a row</extracomment>
        <translation>%1 done, %2 right without help, %3 with hints, a streak of %4</translation>
    </message>
    <message>
        <source>%1 hechos, %2 bien sin ayuda, %3 con pistas, racha de %4</source>
        <translation>%1 done, %2 right without help, %3 with hints, a streak of %4</translation>
    </message>
    <message>
        <source>Tu progreso</source>
        <translation>Your progress</translation>
    </message>
    <message>
        <source>Ejercicio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Hechos</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Bien sin ayuda</source>
        <translation>Right without help</translation>
    </message>
    <message>
        <source>Con pistas</source>
        <translation>With hints</translation>
    </message>
    <message>
        <source>Racha</source>
        <translation>Streak</translation>
    </message>
    <message>
        <source>Todavía no has hecho ningún ejercicio.</source>
        <translation>You have not done any exercises yet.</translation>
    </message>
    <message>
        <source>Ningún tipo de ejercicio necesita repaso por ahora.</source>
        <translation>No kind of exercise needs revising for now.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>%1 is the name of a kind of exercise, quoted in a list</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Para repasar: %1 (menos de 7 de cada 10 bien sin ayuda).</source>
        <extracomment>%1 lists the kinds of exercise to go over, &quot;«m.c.d.» y «Pasar a base b»&quot;</extracomment>
        <translation>To revise: %1 (fewer than 7 out of 10 right without help).</translation>
    </message>
    <message>
        <source>Saltados</source>
        <translation>Skipped</translation>
    </message>
    <message>
        <source>%1 de enero de %2</source>
        <extracomment>%1 is the day of the month, %2 the year; a pattern for each month</extracomment>
        <translation>%1 January %2</translation>
    </message>
    <message>
        <source>%1 de febrero de %2</source>
        <translation>%1 February %2</translation>
    </message>
    <message>
        <source>%1 de marzo de %2</source>
        <translation>%1 March %2</translation>
    </message>
    <message>
        <source>%1 de abril de %2</source>
        <translation>%1 April %2</translation>
    </message>
    <message>
        <source>%1 de mayo de %2</source>
        <translation>%1 May %2</translation>
    </message>
    <message>
        <source>%1 de junio de %2</source>
        <translation>%1 June %2</translation>
    </message>
    <message>
        <source>%1 de julio de %2</source>
        <translation>%1 July %2</translation>
    </message>
    <message>
        <source>%1 de agosto de %2</source>
        <translation>%1 August %2</translation>
    </message>
    <message>
        <source>%1 de septiembre de %2</source>
        <translation>%1 September %2</translation>
    </message>
    <message>
        <source>%1 de octubre de %2</source>
        <translation>%1 October %2</translation>
    </message>
    <message>
        <source>%1 de noviembre de %2</source>
        <translation>%1 November %2</translation>
    </message>
    <message>
        <source>%1 de diciembre de %2</source>
        <translation>%1 December %2</translation>
    </message>
    <message>
        <source>Progreso en «Practicar»</source>
        <translation>Progress in “Practice”</translation>
    </message>
    <message>
        <source>Nombre: %1</source>
        <extracomment>the pupil&apos;s name</extracomment>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Curso: %1</source>
        <extracomment>the pupil&apos;s class, &quot;1º ESO B&quot;</extracomment>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <extracomment>%1 is the day the report is made, &quot;17 de diciembre de 2026&quot;</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Todavía no hay ningún ejercicio hecho.</source>
        <translation>No exercises done yet.</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Pistas</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Hechos: ejercicios contestados o cuya solución se vio. Bien: bien sin ayuda. Pistas: bien con pistas. Saltados: dejados sin contestar para pedir otro.</source>
        <translation>Done: exercises answered or whose solution was shown. Right: right without help. Hints: right with hints. Skipped: left unanswered to ask for another one.</translation>
    </message>
</context>
<context>
    <name>questions</name>
    <message>
        <source>Descompón %1 en factores primos.</source>
        <translation>Write %1 as a product of prime factors.</translation>
    </message>
    <message>
        <source>Calcula el %1 de %2.</source>
        <extracomment>%1 is m.c.d. or m.c.m.; %2 lists the numbers, &quot;12, 18 y 25&quot;</extracomment>
        <translation>Work out the %1 of %2.</translation>
    </message>
    <message>
        <source>Escribe %1 en base %2.</source>
        <extracomment>%1 is a number, %2 a base</extracomment>
        <translation>Write %1 in base %2.</translation>
    </message>
    <message>
        <source>¿Cuánto vale %1 en base %2? Escríbelo en base 10.</source>
        <extracomment>%1 is a number&apos;s digits, %2 the base they are written in</extracomment>
        <translation>What is %1 in base %2 worth? Write it in base 10.</translation>
    </message>
    <message>
        <source>¿Es primo %1? Responde «%2» o «%3»; si no lo es, escribe también un divisor suyo distinto de 1 y de %1.</source>
        <extracomment>%1 is a number; %2 and %3 are the words the answer starts with, yes and no</extracomment>
        <translation>Is %1 prime? Answer “%2” or “%3”; if it is not, also write a factor of it other than 1 and %1.</translation>
    </message>
    <message>
        <source>Escribe todos los divisores de %1, separados por comas.</source>
        <translation>Write all the factors of %1, separated by commas.</translation>
    </message>
    <message>
        <source>%1 en base %2: %3</source>
        <extracomment>%1 is a number, %3 its digits in base %2</extracomment>
        <translation>%1 in base %2: %3</translation>
    </message>
    <message>
        <source>%1 en base %2 = %3</source>
        <extracomment>%1 are a number&apos;s digits in base %2, %3 its value in base 10</extracomment>
        <translation>%1 in base %2 = %3</translation>
    </message>
    <message>
        <source>%1 es primo</source>
        <translation>%1 is prime</translation>
    </message>
    <message>
        <source>%1 no es primo: %2</source>
        <extracomment>%1 is a number; %2 shows it as a product, &quot;91 = 7 · 13&quot;</extracomment>
        <translation>%1 is not prime: %2</translation>
    </message>
    <message>
        <source>Quita los paréntesis y calcula: %1</source>
        <translation>Remove the brackets and work out: %1</translation>
    </message>
    <message>
        <source>Calcula aplicando la regla de los signos: %1</source>
        <translation>Work out using the sign rules: %1</translation>
    </message>
    <message>
        <source>Calcula respetando la jerarquía de las operaciones: %1</source>
        <translation>Work out following the order of operations: %1</translation>
    </message>
    <message>
        <source>Calcula: %1</source>
        <extracomment>%1 is an operation with integers, &quot;−3 + (−5) · 2&quot;</extracomment>
        <translation>Work out: %1</translation>
    </message>
    <message>
        <source>Escribe el signo &lt; o &gt; que va entre %1 y %2.</source>
        <translation>Write the sign &lt; or &gt; that goes between %1 and %2.</translation>
    </message>
    <message>
        <source>Ordena de menor a mayor: %1.</source>
        <extracomment>%1 lists the numbers, &quot;5, −3, 0 y −8&quot;</extracomment>
        <translation>Put in order from smallest to largest: %1.</translation>
    </message>
    <message>
        <source>(no hay año 0)</source>
        <translation>(there is no year 0)</translation>
    </message>
    <message>
        <source>sí</source>
        <extracomment>the key of &quot;is it prime?&quot;: yes, or no and a divisor</extracomment>
        <translation>yes</translation>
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
        <translation>Name: ______________________________   Class: __________   Date: ____________</translation>
    </message>
    <message>
        <source>Hoja de ejercicios</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Hoja de ejercicios — Versión %1</source>
        <extracomment>%1 is the version&apos;s letter, A, B, C...</extracomment>
        <translation>Worksheet — Version %1</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Soluciones — Versión %1</source>
        <extracomment>%1 is the version&apos;s letter, A, B, C...</extracomment>
        <translation>Solutions — Version %1</translation>
    </message>
    <message>
        <source>Nivel %1.</source>
        <translation>Level %1.</translation>
    </message>
    <message>
        <source>Números de %1 a %2.</source>
        <translation>Numbers from %1 to %2.</translation>
    </message>
    <message>
        <source>Semilla %1 (la misma semilla da las mismas hojas).</source>
        <extracomment>%1 is the number the sheet&apos;s exercises were drawn from</extracomment>
        <translation>Seed %1 (the same seed gives the same sheets).</translation>
    </message>
    <message>
        <source>Respuesta: ________________________________________</source>
        <extracomment>The line a pupil writes the answer on; the blank is the room to write in</extracomment>
        <translation>Answer: ________________________________________</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo sale 1 ejercicio distinto en alguna versión, no %1.</source>
        <extracomment>%1 is how many exercises were asked for</extracomment>
        <translation>With these kinds of exercise and these numbers, some version has only 1 different exercise, not %1.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo sale 1 ejercicio distinto, no %1.</source>
        <translation>With these kinds of exercise and these numbers, only 1 different exercise can be made, not %1.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo salen %1 ejercicios distintos en alguna versión, no %2.</source>
        <extracomment>%1 is how many different exercises came out, %2 how many were asked for</extracomment>
        <translation>With these kinds of exercise and these numbers, some version has only %1 different exercises, not %2.</translation>
    </message>
    <message>
        <source>Con estos tipos de ejercicio y estos números solo salen %1 ejercicios distintos, no %2.</source>
        <translation>With these kinds of exercise and these numbers, only %1 different exercises can be made, not %2.</translation>
    </message>
    <message>
        <source>Respuesta: ____________________</source>
        <extracomment>The line a pupil writes the answer on, in half the page&apos;s width</extracomment>
        <translation>Answer: ____________________</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Ahora, %1: %2</source>
        <extracomment>%1 is the next greatest common divisor to work out, &quot;m.c.d.(6, 10)&quot;; %2 the first line of its working</extracomment>
        <translation>Now, %1: %2</translation>
    </message>
    <message>
        <source>%1 no tiene factores primos</source>
        <translation>%1 has no prime factors</translation>
    </message>
    <message>
        <source>Toma cada primo que aparece, con el mayor exponente con que aparece, y multiplícalos</source>
        <translation>Take each prime that appears, with the highest exponent it appears with, and multiply them</translation>
    </message>
    <message>
        <source>%1, resto %2</source>
        <extracomment>%1 is a division, &quot;45 : 2 = 22&quot;; %2 its remainder</extracomment>
        <translation>%1, remainder %2</translation>
    </message>
    <message>
        <source>%1, resto %2, que se escribe %3</source>
        <extracomment>%1 is a division, &quot;45 : 16 = 2&quot;; %2 its remainder, %3 the digit for it, &quot;13&quot; and &quot;D&quot;</extracomment>
        <translation>%1, remainder %2, which is written %3</translation>
    </message>
    <message>
        <source>Escribe los restos del último al primero</source>
        <translation>Write the remainders from last to first</translation>
    </message>
    <message>
        <source>%1 vale %2: %3</source>
        <extracomment>%1 is a digit written with a letter, &quot;B&quot;; %2 its value, &quot;11&quot;; %3 what it is worth in its place, &quot;11 · 16² = 2816&quot;</extracomment>
        <translation>%1 is worth %2: %3</translation>
    </message>
    <message>
        <source>Suma los resultados</source>
        <translation>Add up the results</translation>
    </message>
    <message>
        <source>Basta probar %1: no hay ninguno tan pequeño</source>
        <extracomment>%1 names the primes to try, &quot;los primos hasta √3, que está entre 1 y 2&quot;</extracomment>
        <translation>You only need to try %1: there are none that small</translation>
    </message>
    <message>
        <source>Basta probar %1: %2</source>
        <extracomment>%1 names the primes to try, &quot;los primos hasta √91, que está entre 9 y 10&quot;; %2 lists them</extracomment>
        <translation>You only need to try %1: %2</translation>
    </message>
    <message>
        <source>Los divisores van por parejas cuyo producto es %1: búscalas probando desde 1 hasta %2</source>
        <extracomment>%1 is a number; %2 its square root, &quot;√36 = 6&quot; or &quot;√40, que está entre 6 y 7&quot;</extracomment>
        <translation>The factors come in pairs whose product is %1: find them by trying from 1 up to %2</translation>
    </message>
</context>
<context>
    <name>writing</name>
    <message>
        <source>m.c.d.</source>
        <translation>HCF</translation>
    </message>
    <message>
        <source>m.c.m.</source>
        <translation>LCM</translation>
    </message>
    <message>
        <source> y </source>
        <extracomment>joins the last two items of a list: &quot;a, b y c&quot;; keep the spaces</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>los %1 números</source>
        <extracomment>many numbers named at once; %1 is how many</extracomment>
        <translation>the %1 numbers</translation>
    </message>
    <message>
        <source>%1 y no sobra nada</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 7 = 13&quot;</extracomment>
        <translation>%1 with nothing left over</translation>
    </message>
    <message>
        <source>%1 y sobra 1</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 9 = 10&quot;</extracomment>
        <translation>%1 with 1 left over</translation>
    </message>
    <message>
        <source>%1 y sobran %2</source>
        <extracomment>%1 is a division with its quotient: &quot;91 : 8 = 11&quot;, %2 the remainder</extracomment>
        <translation>%1 with %2 left over</translation>
    </message>
    <message>
        <source>%1, que está entre %2 y %3</source>
        <extracomment>%1 is a square root, &quot;√97&quot;; %2 and %3 the whole numbers it lies between</extracomment>
        <translation>%1, which is between %2 and %3</translation>
    </message>
    <message>
        <source>los primos hasta %1</source>
        <extracomment>%1 is a square root: &quot;√97, que está entre 9 y 10&quot; or &quot;√49 = 7&quot;</extracomment>
        <translation>the primes up to %1</translation>
    </message>
</context>
</TS>
