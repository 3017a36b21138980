<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>HelpRender</name>
    <message>
        <source>(topic %1 is missing)</source>
        <translation>(emne %1 mangler)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Hjælp til %1 - %2</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>no program to open it is installed.</source>
        <translation>der er ikke installeret noget program, der kan åbne det.</translation>
    </message>
    <message>
        <source>Vantrel could not open &quot;%1&quot;: %2</source>
        <translation>Vantrel kunne ikke åbne &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>filen findes ikke.</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener failed (xdg-open ended with status %1).</source>
        <translation>skrivebordets åbner fejlede (xdg-open sluttede med status %1).</translation>
    </message>
</context>
<context>
    <name>TDodOrBox</name>
    <message>
        <source>
Visit us on</source>
        <translation>Besøg os
på</translation>
    </message>
    <message>
        <source>Cut it right</source>
        <translation>Skær det rigtigt</translation>
    </message>
    <message>
        <source>Copyright © Tervalo. Freeware.</source>
        <translation>Copyright © Tervalo. Freeware.</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Om</translation>
    </message>
    <message>
        <source>Open the web site in your browser</source>
        <translation>Åbn webstedet i din browser</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>%1 takes at most %2 characters; the text pasted has %3.</source>
        <translation>%1 kan højst rumme %2 tegn; den indsatte tekst har %3.</translation>
    </message>
</context>
<context>
    <name>TPrintDialog</name>
    <message>
        <source>Printing is not available: cannot load vantrel-print.so (%1).</source>
        <translation>Udskrivning er ikke tilgængelig: vantrel-print.so kan ikke indlæses (%1).</translation>
    </message>
</context>
<context>
    <name>TResultBox</name>
    <message>
        <source>Out of date: the fields have changed since this result was computed. Press Enter or Tab to recalculate.</source>
        <translation>Forældet: felterne er ændret, siden dette resultat blev beregnet. Tryk på Enter eller Tab for at genberegne.</translation>
    </message>
</context>
<context>
    <name>TVantrelCalc</name>
    <message>
        <source>Leg 1, angle B</source>
        <translation>Side 1, hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 1, angle C</source>
        <translation>Side 1, skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 1, material width d</source>
        <translation>Side 1, materialebredde d</translation>
    </message>
    <message>
        <source>Leg 2, angle B</source>
        <translation>Side 2, hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 2, angle C</source>
        <translation>Side 2, skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 2, material width d</source>
        <translation>Side 2, materialebredde d</translation>
    </message>
    <message>
        <source>Connection length c</source>
        <translation>Samlingslængde c</translation>
    </message>
    <message>
        <source>True connection angle</source>
        <translation>Sand samlingsvinkel</translation>
    </message>
    <message>
        <source>%1 - Vantrel Calculations</source>
        <translation>%1 - Vantrel-beregninger</translation>
    </message>
    <message>
        <source>Explanatory drawing</source>
        <translation>Forklarende tegning</translation>
    </message>
    <message>
        <source>The joint seen from above, with the angle A between the two legs; one leg seen from its end, with the depth a, the height b and the slope angle B; one leg seen square to its surface, with the cut angle C, the connection length c and the material width d.</source>
        <translation>Samlingen set fra oven, med vinklen A mellem de to sider; en side set fra enden, med dybden a, højden b og hældningsvinklen B; en side set vinkelret på overfladen, med skærevinklen C, samlingslængden c og materialebredden d.</translation>
    </message>
    <message>
        <source>Tip: To make it recalculate &quot;result data&quot; - tab out of the &quot;input data&quot; field that has focus.</source>
        <translation>Tip: Tryk Tab i det aktive felt i &quot;Inddata&quot; for at genberegne &quot;Resultater&quot;.</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Inddata</translation>
    </message>
    <message>
        <source>Angle A (degrees)</source>
        <translation>Vinkel A (grader)</translation>
    </message>
    <message>
        <source>Height b</source>
        <translation>Højde b</translation>
    </message>
    <message>
        <source>Leg 1: Depth a</source>
        <translation>Side 1: Dybde a</translation>
    </message>
    <message>
        <source>Leg 2: Depth a</source>
        <translation>Side 2: Dybde a</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Leg 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Vinkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Vinkel C</translation>
    </message>
    <message>
        <source>Materialwidth d</source>
        <translation>Materialebredde d</translation>
    </message>
    <message>
        <source>Leg 2</source>
        <translation>Side 2</translation>
    </message>
    <message>
        <source>Connectionlength c</source>
        <translation>Samlingslængde c</translation>
    </message>
    <message>
        <source>True connectionangle</source>
        <translation>Sand samlingsvinkel</translation>
    </message>
    <message>
        <source>Horisontal angle in degrees</source>
        <translation>Vandret vinkel i grader</translation>
    </message>
    <message>
        <source>Vertical height of the vantrel</source>
        <translation>Lodret højde af samlingen</translation>
    </message>
    <message>
        <source>Horisontal depth of leg one</source>
        <translation>Vandret dybde af side 1</translation>
    </message>
    <message>
        <source>Horisontal depth of leg two</source>
        <translation>Vandret dybde af side 2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiér alle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Udskriv..</translation>
    </message>
    <message>
        <source>Cut sheet..</source>
        <translation>Skæreseddel..</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Readme..</source>
        <translation>Læs mig..</translation>
    </message>
    <message>
        <source>Contents..</source>
        <translation>Indhold..</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Besøg webstedet</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Om..</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Der er ikke valgt nogen standardprinter.</translation>
    </message>
    <message>
        <source>Printer selected is not valid.</source>
        <translation>Den valgte printer er ugyldig.</translation>
    </message>
</context>
<context>
    <name>VantrelDiagram</name>
    <message>
        <source>Vantrel seen from above</source>
        <translation>Vantrel set fra oven</translation>
    </message>
    <message>
        <source>Leg 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Leg 2</source>
        <translation>Side 2</translation>
    </message>
    <message>
        <source>One leg seen from end</source>
        <translation>En side set fra enden</translation>
    </message>
    <message>
        <source>One leg seen at right angle to the surface</source>
        <translation>En side set vinkelret på overfladen</translation>
    </message>
</context>
</TS>
