<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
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
