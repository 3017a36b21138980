<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpEngine</name>
    <message>
        <source>The help file &quot;%1&quot; was not found in %2.</source>
        <translation>Die Hilfedatei &quot;%1&quot; wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2 (line %3).</source>
        <translation>Die Hilfedatei &quot;%1&quot; kann nicht gelesen werden: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Hilfedatei &quot;%1&quot; kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for context %2.</source>
        <translation>Die Hilfedatei &quot;%1&quot; hat kein Thema für Kontext %2.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>die Datei ist größer als 1 MB</translation>
    </message>
    <message>
        <source>it is not a help file</source>
        <translation>es ist keine Hilfedatei</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>unbekannter Befehl</translation>
    </message>
    <message>
        <source>a topic needs a context number and a title</source>
        <translation>ein Thema braucht eine Kontextnummer und einen Titel</translation>
    </message>
    <message>
        <source>context %1 is given twice</source>
        <translation>Kontext %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>too many topics</source>
        <translation>zu viele Themen</translation>
    </message>
    <message>
        <source>text before the first topic</source>
        <translation>Text vor dem ersten Thema</translation>
    </message>
    <message>
        <source>a link needs a context number</source>
        <translation>ein Verweis braucht eine Kontextnummer</translation>
    </message>
    <message>
        <source>a picture needs a plain name.png</source>
        <translation>ein Bild braucht einen einfachen Namen.png</translation>
    </message>
    <message>
        <source>it holds no topics</source>
        <translation>sie enthält keine Themen</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
</context>
</TS>
