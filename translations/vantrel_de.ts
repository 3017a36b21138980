<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>es ist ein symbolischer Link auf &quot;%1&quot;, und dieses Ziel existiert nicht</translation>
    </message>
</context>
<context>
    <name>BoardPainter</name>
    <message>
        <source>Long point</source>
        <translation>Lange Spitze</translation>
    </message>
    <message>
        <source>Long point (on the drawn face)</source>
        <translation>Lange Spitze (auf der gezeichneten Seite)</translation>
    </message>
    <message>
        <source>Long point (on the back face)</source>
        <translation>Lange Spitze (auf der Rückseite)</translation>
    </message>
    <message>
        <source>Lower edge</source>
        <translation>Unterkante</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Oberkante</translation>
    </message>
    <message>
        <source>Face cut stands back %1 from the connection line</source>
        <translation>Schnitt %1 hinter der Verbindungslinie</translation>
    </message>
    <message>
        <source>No thickness given: the back face&apos;s cut is not known.</source>
        <translation>Keine Dicke angegeben: der Schnitt der Rückseite ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Edge view (lower edge): thickness %1, bevel %2°</source>
        <translation>Unterkante: Dicke %1, Sägeblattneigung %2°</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>A line must hold four field texts (A b a1 a2); this one holds %1.</source>
        <translation>Eine Zeile muss vier Feldtexte enthalten (A b a1 a2); diese enthält %1.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>die Datei enthält mehr als %1 Verbindungen.</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; could not be read; its joint was not added:</source>
        <translation>Zeile %1 von &quot;%2&quot; konnte nicht gelesen werden; ihre Verbindung wurde nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Lines %1 of &quot;%2&quot; could not be read; their joints were not added:</source>
        <translation>Die Zeilen %1 von &quot;%2&quot; konnten nicht gelesen werden; ihre Verbindungen wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>it holds no joints.</source>
        <translation>die Datei enthält keine Verbindungen.</translation>
    </message>
    <message>
        <source>the header on line %1 names no column &quot;%2&quot; (it needs A, b, a1 and a2).</source>
        <translation>die Kopfzeile in Zeile %1 nennt keine Spalte &quot;%2&quot; (sie braucht A, b, a1 und a2).</translation>
    </message>
    <message>
        <source>A quoted cell is not closed before the end of the file.</source>
        <translation>Eine Zelle in Anführungszeichen wird vor dem Dateiende nicht geschlossen.</translation>
    </message>
    <message>
        <source>It holds %1 cells; the header&apos;s columns need %2.</source>
        <translation>Sie enthält %1 Zellen; die Spalten der Kopfzeile brauchen %2.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes.</source>
        <translation>die Datei ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between line numbers in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last line number in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After the first line numbers of a long list: &quot;1, 2, 3 and 5,000 more&quot;</extracomment>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>the job would have more than %1 joints (it has %2).</source>
        <translation>der Auftrag hätte mehr als %1 Verbindungen (er hat %2).</translation>
    </message>
    <message>
        <source>the job&apos;s file would be larger than %1 bytes.</source>
        <translation>die Auftragsdatei wäre größer als %1 Byte.</translation>
    </message>
</context>
<context>
    <name>CutListXlsx</name>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fuß und Zoll auf 1/16 Zoll</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fuß und Zoll auf 1/32 Zoll</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Winkel A (Grad)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Höhe b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Schenkel 1: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Schenkel 2: Tiefe a</translation>
    </message>
    <message>
        <source>You must enter a number in %1 (Vantrel cannot read &quot;%2&quot;).</source>
        <translation>Geben Sie in %1 eine Zahl ein (Vantrel kann &quot;%2&quot; nicht lesen).</translation>
    </message>
    <message>
        <source>%1: is &quot;%2&quot; %3 or %4? Type the number without a thousands separator.</source>
        <translation>%1: Ist &quot;%2&quot; %3 oder %4? Geben Sie die Zahl ohne Tausendertrennzeichen ein.</translation>
    </message>
    <message>
        <source>Leg 1: Thickness t</source>
        <translation>Schenkel 1: Dicke t</translation>
    </message>
    <message>
        <source>Leg 2: Thickness t</source>
        <translation>Schenkel 2: Dicke t</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>You must enter %1 to %2 sides in %3.</source>
        <translation>Geben Sie in %3 %1 bis %2 Seiten ein.</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>You must enter a valid angle (1-179 degrees).</source>
        <translation>Geben Sie einen gültigen Winkel ein (1-179 Grad).</translation>
    </message>
    <message>
        <source>You must enter a valid height (&gt;0).</source>
        <translation>Geben Sie eine gültige Höhe ein (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter a valid depth (&gt;0).</source>
        <translation>Geben Sie eine gültige Tiefe ein (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter valid data in all four fields.</source>
        <translation>Geben Sie in allen vier Feldern gültige Werte ein.</translation>
    </message>
    <message>
        <source>You must enter a valid thickness t1 (above 0).</source>
        <translation>Geben Sie eine gültige Dicke t1 ein (über 0).</translation>
    </message>
    <message>
        <source>You must enter a valid thickness t2 (above 0).</source>
        <translation>Geben Sie eine gültige Dicke t2 ein (über 0).</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Winkel A (Grad)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Höhe b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Schenkel 1: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Schenkel 2: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 1: Angle B</source>
        <translation>Schenkel 1: Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 1: Angle C</source>
        <translation>Schenkel 1: Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 1: Materialwidth d</source>
        <translation>Schenkel 1: Materialbreite d</translation>
    </message>
    <message>
        <source>Leg 2: Angle B</source>
        <translation>Schenkel 2: Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 2: Angle C</source>
        <translation>Schenkel 2: Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 2: Materialwidth d</source>
        <translation>Schenkel 2: Materialbreite d</translation>
    </message>
    <message>
        <source>Connectionlength c</source>
        <translation>Verbindungslänge c</translation>
    </message>
    <message>
        <source>True connectionangle</source>
        <translation>Wahrer Verbindungswinkel</translation>
    </message>
    <message>
        <source>Leg 1: Miter</source>
        <translation>Schenkel 1: Gehrung</translation>
    </message>
    <message>
        <source>Leg 2: Miter</source>
        <translation>Schenkel 2: Gehrung</translation>
    </message>
    <message>
        <source>Bevel, both legs</source>
        <translation>Sägeblattneigung, beide Schenkel</translation>
    </message>
    <message>
        <source>Leg 1: Mark, lower edge</source>
        <translation>Schenkel 1: Anreißmaß, Unterkante</translation>
    </message>
    <message>
        <source>Leg 1: Mark, upper edge</source>
        <translation>Schenkel 1: Anreißmaß, Oberkante</translation>
    </message>
    <message>
        <source>Leg 1: Mark, back face, lower edge</source>
        <translation>Schenkel 1: Anreißmaß, Rückseite, Unterkante</translation>
    </message>
    <message>
        <source>Leg 1: Mark, back face, upper edge</source>
        <translation>Schenkel 1: Anreißmaß, Rückseite, Oberkante</translation>
    </message>
    <message>
        <source>Leg 1: Setback</source>
        <translation>Schenkel 1: Rücksprung</translation>
    </message>
    <message>
        <source>Leg 2: Mark, lower edge</source>
        <translation>Schenkel 2: Anreißmaß, Unterkante</translation>
    </message>
    <message>
        <source>Leg 2: Mark, upper edge</source>
        <translation>Schenkel 2: Anreißmaß, Oberkante</translation>
    </message>
    <message>
        <source>Leg 2: Mark, back face, lower edge</source>
        <translation>Schenkel 2: Anreißmaß, Rückseite, Unterkante</translation>
    </message>
    <message>
        <source>Leg 2: Mark, back face, upper edge</source>
        <translation>Schenkel 2: Anreißmaß, Rückseite, Oberkante</translation>
    </message>
    <message>
        <source>Leg 2: Setback</source>
        <translation>Schenkel 2: Rücksprung</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Leg 1: Thickness t</source>
        <translation>Schenkel 1: Dicke t</translation>
    </message>
    <message>
        <source>Leg 2: Thickness t</source>
        <translation>Schenkel 2: Dicke t</translation>
    </message>
    <message>
        <source>Leg 1: Bevel</source>
        <translation>Schenkel 1: Sägeblattneigung</translation>
    </message>
    <message>
        <source>Leg 2: Bevel</source>
        <translation>Schenkel 2: Sägeblattneigung</translation>
    </message>
    <message>
        <source>Leg 1: Rip bevel</source>
        <translation>Schenkel 1: Längsschnittneigung</translation>
    </message>
    <message>
        <source>Leg 2: Rip bevel</source>
        <translation>Schenkel 2: Längsschnittneigung</translation>
    </message>
    <message>
        <source>Leg 1 butts</source>
        <translation>Schenkel 1 stößt stumpf an</translation>
    </message>
    <message>
        <source>Leg 2 butts</source>
        <translation>Schenkel 2 stößt stumpf an</translation>
    </message>
    <message>
        <source>Mitred</source>
        <translation>Auf Gehrung</translation>
    </message>
    <message>
        <source>Cannot be cut flat: a bevel of 90 degrees or more.</source>
        <translation>Nicht flach liegend zu schneiden: eine Sägeblattneigung von 90 Grad oder mehr.</translation>
    </message>
</context>
<context>
    <name>FloatFault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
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
<context>
    <name>HelpRender</name>
    <message>
        <source>(topic %1 is missing)</source>
        <translation>(Thema %1 fehlt)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Hilfe zu %1 - %2</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>Cannot open job &quot;%1&quot;: %2</source>
        <translation>Der Auftrag &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB.</source>
        <translation>die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Cannot save job &quot;%1&quot;: %2</source>
        <translation>Der Auftrag &quot;%1&quot; kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>der Auftrag enthält mehr als %1 Verbindungen.</translation>
    </message>
    <message>
        <source>&quot;lengths&quot; must be &quot;decimal&quot;, &quot;inch16&quot; or &quot;inch32&quot;.</source>
        <translation>&quot;lengths&quot; muss &quot;decimal&quot;, &quot;inch16&quot; oder &quot;inch32&quot; sein.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2).</source>
        <translation>%1 enthält ein Steuerzeichen (%2).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>die Notiz</translation>
    </message>
    <message>
        <source>joint %1: %2</source>
        <translation>Verbindung %1: %2</translation>
    </message>
    <message>
        <source>joint %1 (&quot;%2&quot;): %3</source>
        <translation>Verbindung %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>joint %1 must be an object.</source>
        <translation>Verbindung %1 muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice.</source>
        <translation>der Schlüssel &quot;%1&quot; ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>a number in it is too large (line %1, column %2).</source>
        <translation>eine Zahl in der Datei ist zu groß (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>the file ends before the job does (it may be cut short).</source>
        <translation>die Datei endet vor dem Auftrag (sie ist vielleicht abgeschnitten).</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1, column %2).</source>
        <translation>die Datei ist kein gültiges JSON (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>it is not a Vantrel job (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>die Datei ist kein Vantrel-Auftrag (&quot;format&quot; muss &quot;%1&quot; sein).</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing.</source>
        <translation>&quot;version&quot; fehlt.</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number from 1 on.</source>
        <translation>&quot;version&quot; muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2.</source>
        <translation>die Datei wurde von einem neueren Vantrel geschrieben (Auftragsversion %1); dieses Vantrel liest Auftragsversion %2.</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be text.</source>
        <translation>&quot;title&quot; muss Text sein.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; must be an array.</source>
        <translation>&quot;joints&quot; muss ein Array sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text.</source>
        <translation>&quot;%1&quot; muss Text sein.</translation>
    </message>
    <message>
        <source>it nests values deeper than %1 levels.</source>
        <translation>die Datei verschachtelt Werte tiefer als %1 Ebenen.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; is missing.</source>
        <translation>&quot;joints&quot; fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>it holds a NUL byte (line %1, column %2): it is not a job file.</source>
        <translation>die Datei enthält ein NUL-Byte (Zeile %1, Spalte %2): sie ist keine Auftragsdatei.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1, column %2).</source>
        <translation>die Datei ist kein UTF-8-Text (Zeile %1, Spalte %2).</translation>
    </message>
    <message>
        <source>it is a folder, not a job file.</source>
        <translation>es ist ein Ordner, keine Auftragsdatei.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>&quot;unit&quot; must be &quot;mm&quot;, &quot;cm&quot;, &quot;m&quot; or &quot;in&quot;.</source>
        <translation>&quot;unit&quot; muss &quot;mm&quot;, &quot;cm&quot;, &quot;m&quot; oder &quot;in&quot; sein.</translation>
    </message>
    <message>
        <source>&quot;joint&quot; must be &quot;miter&quot;, &quot;butt1&quot; or &quot;butt2&quot;.</source>
        <translation>&quot;joint&quot; muss &quot;miter&quot;, &quot;butt1&quot; oder &quot;butt2&quot; sein.</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>As entered</source>
        <translation>Wie eingegeben</translation>
    </message>
    <message>
        <source>Joint name</source>
        <translation>Name der Verbindung</translation>
    </message>
    <message>
        <source>Vantrel jobs (*%1);;All files (*)</source>
        <translation>Vantrel-Aufträge (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>Save job as</source>
        <translation>Auftrag speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import cut list</source>
        <translation>Zuschnittliste importieren</translation>
    </message>
    <message>
        <source>Cut lists (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Zuschnittlisten (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Längen:</translation>
    </message>
    <message>
        <source>Add..</source>
        <translation>Hinzufügen..</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Open in calculator</source>
        <translation>Im Rechner öffnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Notiz..</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Titel des Auftrags</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Joints</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Untitled job</source>
        <translation>Unbenannter Auftrag</translation>
    </message>
    <message>
        <source>%1[*] - Job list</source>
        <translation>%1[*] - Auftragsliste</translation>
    </message>
    <message>
        <source>Joint %1</source>
        <translation>Verbindung %1</translation>
    </message>
    <message>
        <source>Add joint</source>
        <translation>Verbindung hinzufügen</translation>
    </message>
    <message>
        <source>Name of the joint:</source>
        <translation>Name der Verbindung:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note for %1:</source>
        <translation>Notiz zu %1:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The job %1 has unsaved changes. Save them?</source>
        <translation>Der Auftrag %1 hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>%1

Discard the recovery copy?</source>
        <translation>%1

Möchten Sie die Wiederherstellungskopie verwerfen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message numerus="yes">
        <source>A job with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Ein Auftrag mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Ein Auftrag mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A job (%1) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Ein Auftrag (%1) mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Ein Auftrag (%1) mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Der Auftrag &quot;%1&quot; mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Der Auftrag &quot;%1&quot; mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; (%2) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Der Auftrag &quot;%1&quot; (%2) mit %n Verbindung hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
            <numerusform>Der Auftrag &quot;%1&quot; (%2) mit %n Verbindungen hatte ungespeicherte Änderungen, als Vantrel zuletzt beendet wurde. Möchten Sie ihn wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>No recent jobs</source>
        <translation>Keine zuletzt geöffneten Aufträge</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Open job..</source>
        <translation>Auftrag öffnen..</translation>
    </message>
    <message>
        <source>Recent jobs</source>
        <translation>Zuletzt geöffnete Aufträge</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Save job as..</source>
        <translation>Auftrag speichern unter..</translation>
    </message>
    <message>
        <source>Print job..</source>
        <translation>Auftrag drucken..</translation>
    </message>
    <message>
        <source>Export..</source>
        <translation>Exportieren..</translation>
    </message>
    <message>
        <source>Import cut list..</source>
        <translation>Zuschnittliste importieren..</translation>
    </message>
    <message>
        <source>Job list..</source>
        <translation>Auftragsliste..</translation>
    </message>
    <message>
        <source>Print job</source>
        <translation>Auftrag drucken</translation>
    </message>
    <message>
        <source>Print a cut sheet for each joint after the table?</source>
        <translation>Möchten Sie nach der Tabelle für jede Verbindung ein Zuschnittblatt drucken?</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Export nach &quot;%1&quot; nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Remove joint</source>
        <translation>Verbindung entfernen</translation>
    </message>
    <message>
        <source>Move joint</source>
        <translation>Verbindung verschieben</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation>Eine Notiz darf höchstens %1 Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Joint kind</source>
        <translation>Art der Verbindung</translation>
    </message>
    <message>
        <source>Thicknesses</source>
        <translation>Dicken</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>The job cannot be saved to &quot;%1&quot;: %2.</source>
        <translation>Der Auftrag kann nicht in &quot;%1&quot; gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>CSV (*.csv);;TSV (*.tsv);;Spreadsheet (*.xlsx);;All files (*)</source>
        <translation>CSV (*.csv);;TSV (*.tsv);;Tabelle (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Print template..</source>
        <translation>Schablone drucken..</translation>
    </message>
    <message>
        <source>Unit of the lengths</source>
        <translation>Einheit der Längen</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since the job was opened or saved. Overwrite it with this job?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert, seit der Auftrag geöffnet oder gespeichert wurde. Möchten Sie sie mit diesem Auftrag überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Speichern unter..</translation>
    </message>
    <message>
        <source>Save the job under another name?</source>
        <translation>Möchten Sie den Auftrag unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Schablone drucken</translation>
    </message>
    <message>
        <source>Print the template of the joint %1 only, or of every joint of the job?</source>
        <translation>Möchten Sie nur die Schablone der Verbindung %1 drucken oder die aller Verbindungen des Auftrags?</translation>
    </message>
    <message>
        <source>This joint</source>
        <translation>Diese Verbindung</translation>
    </message>
    <message>
        <source>Every joint</source>
        <translation>Alle Verbindungen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the joint the calculator holds, the window&apos;s title</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Importing the cut list..</source>
        <translation>Zuschnittliste wird importiert..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A template is drawn at full size, so the job must say the unit of its lengths. Choose it under Unit (mm, cm, m or in) and print again.</source>
        <translation>Eine Schablone wird in voller Größe gezeichnet, daher muss der Auftrag die Einheit seiner Längen angeben. Wählen Sie sie unter Einheit (mm, cm, m oder in), und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>The job has no joints to print a template of.</source>
        <translation>Der Auftrag hat keine Verbindungen, deren Schablone gedruckt werden kann.</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Schablone</translation>
    </message>
    <message>
        <source>Left out of the templates:
%1</source>
        <translation>In den Schablonen ausgelassen:
%1</translation>
    </message>
</context>
<context>
    <name>JobModel</name>
    <message>
        <source>TrueAngle</source>
        <translation>Wahrer Winkel</translation>
    </message>
    <message>
        <source>Miter1</source>
        <translation>Gehrung 1</translation>
    </message>
    <message>
        <source>Miter2</source>
        <translation>Gehrung 2</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Sägeblattneigung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Bevel1</source>
        <translation>Sägeblattneigung 1</translation>
    </message>
    <message>
        <source>Bevel2</source>
        <translation>Sägeblattneigung 2</translation>
    </message>
    <message>
        <source>Rip1</source>
        <translation>Längsschnittneigung 1</translation>
    </message>
    <message>
        <source>Rip2</source>
        <translation>Längsschnittneigung 2</translation>
    </message>
    <message>
        <source>not flat</source>
        <translation>nicht flach</translation>
    </message>
</context>
<context>
    <name>JobPrint</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Date: %1    Lengths: %2    Joints: %3</source>
        <translation>Datum: %1    Längen: %2    Verbindungen: %3</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Auf den Drucker kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The job holds no joints.</source>
        <translation>Der Auftrag enthält keine Verbindungen.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>TAB</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The separator between groups of three digits in a count: 100,000</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot write the recovery copy &quot;%1&quot;: %2</source>
        <translation>Die Wiederherstellungskopie &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy &quot;%1&quot;: %2</source>
        <translation>Die Wiederherstellungskopie &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the recovery copy: there is no home folder.</source>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: es gibt keinen Benutzerordner.</translation>
    </message>
</context>
<context>
    <name>SawSetup</name>
    <message>
        <source>The saw does not tilt the way this cut needs:</source>
        <translation>Die Säge lässt sich nicht zu der Seite neigen, die dieser Schnitt braucht:</translation>
    </message>
    <message>
        <source>The turn lies past the saw&apos;s stop:</source>
        <translation>Die Drehung liegt jenseits der Endstellung der Säge:</translation>
    </message>
    <message>
        <source>The tilt lies past the saw&apos;s stop:</source>
        <translation>Die Neigung liegt jenseits der Endstellung der Säge:</translation>
    </message>
    <message>
        <source>No setting of this saw reaches this cut:</source>
        <translation>Keine Einstellung dieser Säge erreicht diesen Schnitt:</translation>
    </message>
    <message>
        <source>This cut cannot be made flat on a saw: its bevel is 90 degrees or more.</source>
        <translation>Dieser Schnitt lässt sich nicht flach liegend auf einer Säge ausführen: seine Sägeblattneigung beträgt 90 Grad oder mehr.</translation>
    </message>
    <message>
        <source>mark the cut line and cut by hand.</source>
        <translation>reißen Sie die Schnittlinie an und sägen Sie von Hand.</translation>
    </message>
    <message>
        <source>the board stands on edge, and a block against the miter gauge turns it.</source>
        <translation>das Brett steht hochkant, und ein Keil am Gehrungsanschlag dreht es.</translation>
    </message>
    <message>
        <source>the board stands on edge, and a block against the fence turns it.</source>
        <translation>das Brett steht hochkant, und ein Keil am Anschlag dreht es.</translation>
    </message>
    <message>
        <source>a block against the miter gauge turns the board.</source>
        <translation>ein Keil am Gehrungsanschlag dreht das Brett.</translation>
    </message>
    <message>
        <source>a block against the fence turns the board.</source>
        <translation>ein Keil am Anschlag dreht das Brett.</translation>
    </message>
    <message>
        <source>the board stands on edge, where turn and tilt trade places.</source>
        <translation>das Brett steht hochkant, wobei Drehung und Neigung die Rollen tauschen.</translation>
    </message>
    <message>
        <source>the board is turned over or the other side kept.</source>
        <translation>das Brett wird umgedreht, oder das Stück auf der anderen Seite wird behalten.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its lower edge against the fence.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite oben, mit der Unterkante an den Anschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its upper edge against the fence.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite oben, mit der Oberkante an den Anschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its lower edge against the fence.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite unten, mit der Unterkante an den Anschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its upper edge against the fence.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite unten, mit der Oberkante an den Anschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its lower edge against the miter gauge.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite oben, mit der Unterkante an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its upper edge against the miter gauge.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite oben, mit der Oberkante an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its lower edge against the miter gauge.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite unten, mit der Unterkante an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its upper edge against the miter gauge.</source>
        <translation>Legen Sie das Brett flach, gezeichnete Seite unten, mit der Oberkante an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, drawn face against the fence.</source>
        <translation>Stellen Sie das Brett auf seine Unterkante, die gezeichnete Seite an den Anschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, back face against the fence.</source>
        <translation>Stellen Sie das Brett auf seine Unterkante, die Rückseite an den Anschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, drawn face against the fence.</source>
        <translation>Stellen Sie das Brett auf seine Oberkante, die gezeichnete Seite an den Anschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, back face against the fence.</source>
        <translation>Stellen Sie das Brett auf seine Oberkante, die Rückseite an den Anschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, drawn face against the miter gauge.</source>
        <translation>Stellen Sie das Brett auf seine Unterkante, die gezeichnete Seite an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, back face against the miter gauge.</source>
        <translation>Stellen Sie das Brett auf seine Unterkante, die Rückseite an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, drawn face against the miter gauge.</source>
        <translation>Stellen Sie das Brett auf seine Oberkante, die gezeichnete Seite an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, back face against the miter gauge.</source>
        <translation>Stellen Sie das Brett auf seine Oberkante, die Rückseite an den Gehrungsanschlag.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face.</source>
        <translation>Die lange Spitze liegt auf der gezeichneten Seite.</translation>
    </message>
    <message>
        <source>The long point is on the back face.</source>
        <translation>Die lange Spitze liegt auf der Rückseite.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face, at the lower edge.</source>
        <translation>Die lange Spitze liegt auf der gezeichneten Seite, an der Unterkante.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face, at the upper edge.</source>
        <translation>Die lange Spitze liegt auf der gezeichneten Seite, an der Oberkante.</translation>
    </message>
    <message>
        <source>The long point is on the back face, at the lower edge.</source>
        <translation>Die lange Spitze liegt auf der Rückseite, an der Unterkante.</translation>
    </message>
    <message>
        <source>The long point is on the back face, at the upper edge.</source>
        <translation>Die lange Spitze liegt auf der Rückseite, an der Oberkante.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the lower edge and cut by hand, the blade tilted %2°.</source>
        <translation>Reißen Sie die Schnittlinie auf der gezeichneten Seite im Winkel von %1° zur Unterkante an und sägen Sie von Hand, das Sägeblatt um %2° geneigt.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the upper edge and cut by hand, the blade tilted %2°.</source>
        <translation>Reißen Sie die Schnittlinie auf der gezeichneten Seite im Winkel von %1° zur Oberkante an und sägen Sie von Hand, das Sägeblatt um %2° geneigt.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the lower edge; lay the board drawn face up and start the saw at that edge.</source>
        <translation>Reißen Sie die Schnittlinie auf der gezeichneten Seite im Winkel von %1° zur Unterkante an; legen Sie das Brett mit der gezeichneten Seite nach oben und setzen Sie die Säge an dieser Kante an.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the upper edge; lay the board drawn face up and start the saw at that edge.</source>
        <translation>Reißen Sie die Schnittlinie auf der gezeichneten Seite im Winkel von %1° zur Oberkante an; legen Sie das Brett mit der gezeichneten Seite nach oben und setzen Sie die Säge an dieser Kante an.</translation>
    </message>
    <message>
        <source>Keep the piece on the left of the blade.</source>
        <translation>Behalten Sie das Stück links vom Sägeblatt.</translation>
    </message>
    <message>
        <source>Keep the piece on the right of the blade.</source>
        <translation>Behalten Sie das Stück rechts vom Sägeblatt.</translation>
    </message>
    <message>
        <source>Tilt the shoe so that the blade leans %1° to the left.</source>
        <translation>Neigen Sie die Grundplatte so, dass das Sägeblatt um %1° nach links geneigt ist.</translation>
    </message>
    <message>
        <source>Tilt the shoe so that the blade leans %1° to the right.</source>
        <translation>Neigen Sie die Grundplatte so, dass das Sägeblatt um %1° nach rechts geneigt ist.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the miter gauge and the board, its thick end on the left.</source>
        <translation>Legen Sie einen Keil von %1° zwischen Gehrungsanschlag und Brett, das dicke Ende links.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the miter gauge and the board, its thick end on the right.</source>
        <translation>Legen Sie einen Keil von %1° zwischen Gehrungsanschlag und Brett, das dicke Ende rechts.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the fence and the board, its thick end on the left.</source>
        <translation>Legen Sie einen Keil von %1° zwischen Anschlag und Brett, das dicke Ende links.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the fence and the board, its thick end on the right.</source>
        <translation>Legen Sie einen Keil von %1° zwischen Anschlag und Brett, das dicke Ende rechts.</translation>
    </message>
    <message>
        <source>Set the miter gauge to %1, turned to the left.</source>
        <translation>Stellen Sie den Gehrungsanschlag auf %1, nach links gedreht.</translation>
    </message>
    <message>
        <source>Set the miter gauge to %1, turned to the right.</source>
        <translation>Stellen Sie den Gehrungsanschlag auf %1, nach rechts gedreht.</translation>
    </message>
    <message>
        <source>Turn the saw %1° to the left.</source>
        <translation>Drehen Sie die Säge um %1° nach links.</translation>
    </message>
    <message>
        <source>Turn the saw %1° to the right.</source>
        <translation>Drehen Sie die Säge um %1° nach rechts.</translation>
    </message>
    <message>
        <source>Tilt the blade %1° to the left.</source>
        <translation>Neigen Sie das Sägeblatt um %1° nach links.</translation>
    </message>
    <message>
        <source>Tilt the blade %1° to the right.</source>
        <translation>Neigen Sie das Sägeblatt um %1° nach rechts.</translation>
    </message>
    <message>
        <source>Set to the saw&apos;s marks, the cut is %1° off: a gap of %2 across the board&apos;s thickness.</source>
        <translation>Nach der Skala der Säge eingestellt, weicht der Schnitt um %1° ab: eine Fuge von %2 über die Dicke des Bretts.</translation>
    </message>
    <message>
        <source>Set to the saw&apos;s marks, the cut is %1° off.</source>
        <translation>Nach der Skala der Säge eingestellt, weicht der Schnitt um %1° ab.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>no program to open it is installed.</source>
        <translation>es ist kein Programm installiert, das es öffnen kann.</translation>
    </message>
    <message>
        <source>Vantrel could not open &quot;%1&quot;: %2</source>
        <translation>Vantrel konnte &quot;%1&quot; nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener failed (xdg-open ended with status %1).</source>
        <translation>das Öffnen über die Arbeitsumgebung ist fehlgeschlagen (xdg-open endete mit Status %1).</translation>
    </message>
</context>
<context>
    <name>Slope</name>
    <message>
        <source>The slope in %1 is too steep for the height: the height may be at most 1000 times its depth.</source>
        <translation>Die Neigung in %1 ist für die Höhe zu steil: die Höhe darf höchstens das 1000-Fache der Tiefe betragen.</translation>
    </message>
    <message>
        <source>You must enter a valid slope in %1 (0-90 degrees, or rise:run or percent above 0).</source>
        <translation>Geben Sie in %1 eine gültige Neigung ein (0-90 Grad, oder Steigung:Länge oder Prozent über 0).</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Printer calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <source>Print calibration page..</source>
        <translation>Kalibrierseite drucken..</translation>
    </message>
    <message>
        <source>Ruler X measured (mm):</source>
        <translation>Lineal X gemessen (mm):</translation>
    </message>
    <message>
        <source>Ruler Y measured (mm):</source>
        <translation>Lineal Y gemessen (mm):</translation>
    </message>
    <message>
        <source>Print the calibration page at 100 % (actual size), measure each ruler from its 0 to its last mark and type what you measured. Vantrel keeps the two factors and draws every template with them.</source>
        <translation>Drucken Sie die Kalibrierseite mit 100 % (tatsächliche Größe), messen Sie jedes Lineal von seiner 0 bis zu seinem letzten Strich und geben Sie ein, was Sie gemessen haben. Vantrel behält die beiden Faktoren und zeichnet jede Schablone damit.</translation>
    </message>
    <message>
        <source>Ruler X: type the length you measured in millimetres, between %1 and %2.</source>
        <translation>Lineal X: Geben Sie die gemessene Länge in Millimetern ein, zwischen %1 und %2.</translation>
    </message>
    <message>
        <source>Ruler Y: type the length you measured in millimetres, between %1 and %2.</source>
        <translation>Lineal Y: Geben Sie die gemessene Länge in Millimetern ein, zwischen %1 und %2.</translation>
    </message>
</context>
<context>
    <name>TCutSheet</name>
    <message>
        <source>Input data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Saw settings for a mitred joint</source>
        <translation>Sägeeinstellungen für eine Gehrungsverbindung</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fuß und Zoll auf 1/16 Zoll</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fuß und Zoll auf 1/32 Zoll</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rise in 12</source>
        <translation>Steigung auf 12</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Cut sheet</source>
        <translation>Zuschnittblatt</translation>
    </message>
    <message>
        <source>Miter: the miter gauge or miter saw table from a square cut; a negative miter turns the saw the other way. Bevel: the blade tilt from vertical, the same on both legs.</source>
        <translation>Gehrung: der Gehrungsanschlag oder der Tisch der Kappsäge, gemessen vom rechtwinkligen Schnitt; eine negative Gehrung dreht die Säge zur anderen Seite. Sägeblattneigung: die Neigung des Sägeblatts aus der Senkrechten, gleich für beide Schenkel.</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Längen:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Drucken..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Slopes:</source>
        <translation>Neigungen:</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Slopes</source>
        <translation>Neigungen</translation>
    </message>
    <message>
        <source>Joint: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Längen: %1</translation>
    </message>
    <message>
        <source>Slopes: %1</source>
        <translation>Neigungen: %1</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Millimetres (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Centimetres (cm)</source>
        <translation>Zentimeter (cm)</translation>
    </message>
    <message>
        <source>Metres (m)</source>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>Each leg&apos;s cut for this joint</source>
        <translation>Der Schnitt jedes Schenkels für diese Verbindung</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Säge</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Schenkel %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Joint:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Print template..</source>
        <translation>Schablone drucken..</translation>
    </message>
    <message>
        <source>Calibrate printer..</source>
        <translation>Drucker kalibrieren..</translation>
    </message>
    <message>
        <source>Leg 1 thickness t1:</source>
        <translation>Schenkel 1, Dicke t1:</translation>
    </message>
    <message>
        <source>Leg 2 thickness t2:</source>
        <translation>Schenkel 2, Dicke t2:</translation>
    </message>
    <message>
        <source>Saw:</source>
        <translation>Säge:</translation>
    </message>
    <message>
        <source>Turns left to:</source>
        <translation>Dreht nach links bis:</translation>
    </message>
    <message>
        <source>Turns right to:</source>
        <translation>Dreht nach rechts bis:</translation>
    </message>
    <message>
        <source>Tilts left to:</source>
        <translation>Neigt nach links bis:</translation>
    </message>
    <message>
        <source>Tilts right to:</source>
        <translation>Neigt nach rechts bis:</translation>
    </message>
    <message>
        <source>Miter gauge reads:</source>
        <translation>Gehrungsanschlag zeigt:</translation>
    </message>
    <message>
        <source>Round settings to:</source>
        <translation>Einstellungen runden auf:</translation>
    </message>
    <message>
        <source>Unit of the lengths:</source>
        <translation>Einheit der Längen:</translation>
    </message>
    <message>
        <source>Leg 1 thickness t1</source>
        <translation>Schenkel 1, Dicke t1</translation>
    </message>
    <message>
        <source>Leg 2 thickness t2</source>
        <translation>Schenkel 2, Dicke t2</translation>
    </message>
    <message>
        <source>A template is printed at full size: choose the unit of the lengths (mm, cm, m or in) under &quot;Unit of the lengths&quot; first.</source>
        <translation>Eine Schablone wird in Originalgröße gedruckt: Wählen Sie zuerst unter &quot;Einheit der Längen&quot; die Einheit (mm, cm, m oder in).</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Schablonen</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Compound miter saw</source>
        <translation>Kapp- und Gehrungssäge</translation>
    </message>
    <message>
        <source>Table saw with a miter gauge</source>
        <translation>Tischkreissäge mit Gehrungsanschlag</translation>
    </message>
    <message>
        <source>Circular or hand saw</source>
        <translation>Handkreissäge oder Handsäge</translation>
    </message>
    <message>
        <source>90 at square</source>
        <translation>90 bei rechtem Winkel</translation>
    </message>
    <message>
        <source>0 at square</source>
        <translation>0 bei rechtem Winkel</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Nicht gerundet</translation>
    </message>
</context>
<context>
    <name>TDodOrBox</name>
    <message>
        <source>
Visit us on</source>
        <translation>Besuchen Sie uns
unter</translation>
    </message>
    <message>
        <source>Cut it right</source>
        <translation>Genau schneiden</translation>
    </message>
    <message>
        <source>Copyright © Tervalo. Freeware.</source>
        <translation>Copyright © Tervalo. Freeware.</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Über</translation>
    </message>
    <message>
        <source>Open the web site in your browser</source>
        <translation>Öffnet die Website in Ihrem Browser</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>%1 takes at most %2 characters; the text pasted has %3.</source>
        <translation>%1 nimmt höchstens %2 Zeichen auf; der eingefügte Text hat %3.</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>Printing is not available: cannot load vantrel-print.so (%1).</source>
        <translation>Drucken ist nicht verfügbar: vantrel-print.so kann nicht geladen werden (%1).</translation>
    </message>
</context>
<context>
    <name>TResultBox</name>
    <message>
        <source>Out of date: the fields have changed since this result was computed. Press Enter or Tab to recalculate.</source>
        <translation>Veraltet: Die Felder wurden geändert, seit dieses Ergebnis berechnet wurde. Drücken Sie Eingabe oder Tab, um neu zu berechnen.</translation>
    </message>
</context>
<context>
    <name>TVantrelCalc</name>
    <message>
        <source>Leg 1, angle B</source>
        <translation>Schenkel 1, Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 1, angle C</source>
        <translation>Schenkel 1, Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 1, material width d</source>
        <translation>Schenkel 1, Materialbreite d</translation>
    </message>
    <message>
        <source>Leg 2, angle B</source>
        <translation>Schenkel 2, Neigungswinkel B</translation>
    </message>
    <message>
        <source>Leg 2, angle C</source>
        <translation>Schenkel 2, Schnittwinkel C</translation>
    </message>
    <message>
        <source>Leg 2, material width d</source>
        <translation>Schenkel 2, Materialbreite d</translation>
    </message>
    <message>
        <source>Connection length c</source>
        <translation>Verbindungslänge c</translation>
    </message>
    <message>
        <source>True connection angle</source>
        <translation>Wahrer Verbindungswinkel</translation>
    </message>
    <message>
        <source>%1 - Vantrel Calculations</source>
        <translation>%1 - Vantrel-Berechnungen</translation>
    </message>
    <message>
        <source>Explanatory drawing</source>
        <translation>Erläuternde Zeichnung</translation>
    </message>
    <message>
        <source>The joint seen from above, with the angle A between the two legs; one leg seen from its end, with the depth a, the height b and the slope angle B; one leg seen square to its surface, with the cut angle C, the connection length c and the material width d.</source>
        <translation>Die Verbindung von oben gesehen, mit dem Winkel A zwischen den beiden Schenkeln; ein Schenkel von seiner Stirnseite gesehen, mit der Tiefe a, der Höhe b und dem Neigungswinkel B; ein Schenkel rechtwinklig zu seiner Fläche gesehen, mit dem Schnittwinkel C, der Verbindungslänge c und der Materialbreite d.</translation>
    </message>
    <message>
        <source>Tip: To make it recalculate &quot;result data&quot; - tab out of the &quot;input data&quot; field that has focus.</source>
        <translation>Tipp: Tab im aktiven Feld der &quot;Eingabedaten&quot; berechnet die &quot;Ergebnisse&quot; neu.</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Winkel A (Grad)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Höhe b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Schenkel 1: Tiefe a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Schenkel 2: Tiefe a</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Leg 1</source>
        <translation>Schenkel 1</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>Materialwidth d</source>
        <translation>Materialbreite d</translation>
    </message>
    <message>
        <source>Leg 2</source>
        <translation>Schenkel 2</translation>
    </message>
    <message>
        <source>Connectionlength c</source>
        <translation>Verbindungslänge c</translation>
    </message>
    <message>
        <source>True connectionangle</source>
        <translation>Wahrer Verbindungswinkel</translation>
    </message>
    <message>
        <source>Horisontal angle in degrees</source>
        <translation>Horizontaler Winkel in Grad</translation>
    </message>
    <message>
        <source>Vertical height of the vantrel</source>
        <translation>Senkrechte Höhe der Verbindung</translation>
    </message>
    <message>
        <source>Horisontal depth of leg one</source>
        <translation>Horizontale Tiefe von Schenkel 1</translation>
    </message>
    <message>
        <source>Horisontal depth of leg two</source>
        <translation>Horizontale Tiefe von Schenkel 2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Drucken..</translation>
    </message>
    <message>
        <source>Cut sheet..</source>
        <translation>Zuschnittblatt..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Readme..</source>
        <translation>Liesmich..</translation>
    </message>
    <message>
        <source>Contents..</source>
        <translation>Inhalt..</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Es ist derzeit kein Standarddrucker ausgewählt.</translation>
    </message>
    <message>
        <source>Printer selected is not valid.</source>
        <translation>Der ausgewählte Drucker ist ungültig.</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Printer calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Auf den Drucker kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>drawn face</source>
        <translation>gezeichnete Seite</translation>
    </message>
    <message>
        <source>back face</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Joint &quot;%1&quot;, leg %2, %3</source>
        <translation>Verbindung &quot;%1&quot;, Schenkel %2, %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Full size: print at 100 % (actual size), never scaled to fit the page.</source>
        <translation>Originalgröße: mit 100 % (tatsächliche Größe) drucken, nie an die Seite angepasst.</translation>
    </message>
    <message>
        <source>4 in</source>
        <translation>4 Zoll</translation>
    </message>
    <message>
        <source>100 mm</source>
        <translation>100 mm</translation>
    </message>
    <message>
        <source>Test square
%1 x %1</source>
        <translation>Prüfquadrat
%1 x %1</translation>
    </message>
    <message>
        <source>Before cutting, measure the test square: it must be %1 each way. If it is not, print the calibration page and calibrate the printer.</source>
        <translation>Messen Sie vor dem Schneiden das Prüfquadrat: es muss in jeder Richtung %1 messen. Wenn nicht, drucken Sie die Kalibrierseite und kalibrieren Sie den Drucker.</translation>
    </message>
    <message>
        <source>Calibration used: X %1, Y %2.</source>
        <translation>Verwendete Kalibrierung: X %1, Y %2.</translation>
    </message>
    <message>
        <source>Lengths in %1. Miter %2°, bevel %3°.</source>
        <translation>Längen in %1. Gehrung %2°, Sägeblattneigung %3°.</translation>
    </message>
    <message>
        <source>From the square line to the cut: lower edge %1, upper edge %2.</source>
        <translation>Von der Winkellinie bis zum Schnitt: Unterkante %1, Oberkante %2.</translation>
    </message>
    <message>
        <source>Long point: on this face, at the lower edge.</source>
        <translation>Lange Spitze: auf dieser Seite, an der Unterkante.</translation>
    </message>
    <message>
        <source>Long point: on this face, at the upper edge.</source>
        <translation>Lange Spitze: auf dieser Seite, an der Oberkante.</translation>
    </message>
    <message>
        <source>Long point: on the other face.</source>
        <translation>Lange Spitze: auf der anderen Seite.</translation>
    </message>
    <message>
        <source>Pages (this one filled):</source>
        <translation>Seiten (diese ausgefüllt):</translation>
    </message>
    <message>
        <source>The job does not say the unit of its lengths: a template at full size needs it (mm, cm, m or in).</source>
        <translation>Der Auftrag nennt keine Einheit für seine Längen: eine Schablone in Originalgröße braucht sie (mm, cm, m oder in).</translation>
    </message>
    <message>
        <source>The calibration factors must be above 0.</source>
        <translation>Die Kalibrierfaktoren müssen über 0 liegen.</translation>
    </message>
    <message>
        <source>joint &quot;%1&quot;: %2</source>
        <translation>Verbindung &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The job has no joint named &quot;%1&quot;.</source>
        <translation>Der Auftrag hat keine Verbindung namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No joint of the job computes: there is nothing to print.</source>
        <translation>Keine Verbindung des Auftrags lässt sich berechnen: es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>The paper is too small for a template.</source>
        <translation>Das Papier ist zu klein für eine Schablone.</translation>
    </message>
    <message>
        <source>joint &quot;%1&quot;, leg %2: %3</source>
        <translation>Verbindung &quot;%1&quot;, Schenkel %2: %3</translation>
    </message>
    <message>
        <source>The templates would take %1 pages, more than %2: is the unit of the lengths right?</source>
        <translation>Die Schablonen bräuchten %1 Seiten, mehr als %2: stimmt die Einheit der Längen?</translation>
    </message>
    <message>
        <source>Print this page at 100 % (actual size). Measure each ruler from its 0 to its last mark, in millimetres: X should be %1 mm, Y %2 mm. Then give what you measured:
vantrel --print-calibration --measured=X,Y
Vantrel keeps the two factors and draws every template with them, never any other page.</source>
        <translation>Drucken Sie diese Seite mit 100 % (tatsächliche Größe). Messen Sie jedes Lineal von seiner 0 bis zu seinem letzten Strich, in Millimetern: X sollte %1 mm sein, Y %2 mm. Geben Sie dann an, was Sie gemessen haben:
vantrel --print-calibration --measured=X,Y
Vantrel behält die beiden Faktoren und zeichnet jede Schablone damit, keine andere Seite.</translation>
    </message>
    <message>
        <source>X (across the paper)</source>
        <translation>X (quer über das Papier)</translation>
    </message>
    <message>
        <source>Y (along the paper)</source>
        <translation>Y (längs des Papiers)</translation>
    </message>
</context>
<context>
    <name>VantrelDiagram</name>
    <message>
        <source>Vantrel seen from above</source>
        <translation>Vantrel von oben gesehen</translation>
    </message>
    <message>
        <source>Leg 1</source>
        <translation>Schenkel 1</translation>
    </message>
    <message>
        <source>Leg 2</source>
        <translation>Schenkel 2</translation>
    </message>
    <message>
        <source>One leg seen from end</source>
        <translation>Ein Schenkel in Stirnansicht</translation>
    </message>
    <message>
        <source>One leg seen at right angle to the surface</source>
        <translation>Ein Schenkel rechtwinklig zur Fläche gesehen</translation>
    </message>
</context>
</TS>
