<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
<context>
    <name>FPrin</name>
    <message>
        <source>más</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>por</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abre paréntesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cierra paréntesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nuevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factorización</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expresión en base B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base elegida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quitar número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letras de la serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mcd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>igual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset operación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculando…  (Esc para cancelar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;prender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedimiento...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practicar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Números enteros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FedTools</name>
    <message>
        <source>Pasar a la lista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nueva utilidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitar utilidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elegir fichero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFprin</name>
    <message>
        <source>Operaciones con números enteros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
