<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>AtomicFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>filen tilhører en anden bruger</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>det er et symbolsk link til &quot;%1&quot;, som ikke findes</translation>
    </message>
</context>
<context>
    <name>BoardPainter</name>
    <message>
        <source>Long point</source>
        <translation>Lang spids</translation>
    </message>
    <message>
        <source>Long point (on the drawn face)</source>
        <translation>Lang spids (på tegnefladen)</translation>
    </message>
    <message>
        <source>Long point (on the back face)</source>
        <translation>Lang spids (på bagfladen)</translation>
    </message>
    <message>
        <source>Lower edge</source>
        <translation>Underkant</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Overkant</translation>
    </message>
    <message>
        <source>Face cut stands back %1 from the connection line</source>
        <translation>Tegnefladens snit %1 bag samlingslinjen</translation>
    </message>
    <message>
        <source>No thickness given: the back face&apos;s cut is not known.</source>
        <translation>Ingen tykkelse angivet: bagfladens snit kendes ikke.</translation>
    </message>
    <message>
        <source>Edge view (lower edge): thickness %1, bevel %2°</source>
        <translation>Underkant: tykkelse %1, klingehældning %2°</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>A line must hold four field texts (A b a1 a2); this one holds %1.</source>
        <translation>En linje skal indeholde fire felttekster (A b a1 a2); denne indeholder %1.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;: %2</source>
        <translation>Kan ikke importere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linje %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Den er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linje %1: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>filen indeholder mere end %1 samlinger.</translation>
    </message>
    <message>
        <source>Line %1 of &quot;%2&quot; could not be read; its joint was not added:</source>
        <translation>Linje %1 i &quot;%2&quot; kunne ikke læses; dens samling blev ikke tilføjet:</translation>
    </message>
    <message>
        <source>Lines %1 of &quot;%2&quot; could not be read; their joints were not added:</source>
        <translation>Linjerne %1 i &quot;%2&quot; kunne ikke læses; deres samlinger blev ikke tilføjet:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(og %1 flere)</translation>
    </message>
    <message>
        <source>it holds no joints.</source>
        <translation>filen indeholder ingen samlinger.</translation>
    </message>
    <message>
        <source>the header on line %1 names no column &quot;%2&quot; (it needs A, b, a1 and a2).</source>
        <translation>overskriften på linje %1 nævner ingen kolonne &quot;%2&quot; (den skal have A, b, a1 og a2).</translation>
    </message>
    <message>
        <source>A quoted cell is not closed before the end of the file.</source>
        <translation>En celle i anførselstegn lukkes ikke før filens slutning.</translation>
    </message>
    <message>
        <source>It holds %1 cells; the header&apos;s columns need %2.</source>
        <translation>Den indeholder %1 celler; overskriftens kolonner kræver %2.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes.</source>
        <translation>filen er større end %1 byte.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between line numbers in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last line number in a list: &quot;3, 5 and 8&quot;</extracomment>
        <translation> og </translation>
    </message>
    <message>
        <source>%1 more</source>
        <extracomment>After the first line numbers of a long list: &quot;1, 2, 3 and 5,000 more&quot;</extracomment>
        <translation>%1 flere</translation>
    </message>
    <message>
        <source>the job would have more than %1 joints (it has %2).</source>
        <translation>opgaven ville få mere end %1 samlinger (den har %2).</translation>
    </message>
    <message>
        <source>the job&apos;s file would be larger than %1 bytes.</source>
        <translation>opgavefilen ville blive større end %1 byte.</translation>
    </message>
</context>
<context>
    <name>CutListXlsx</name>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fod og tommer til 1/16 tomme</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fod og tommer til 1/32 tomme</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Længder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Skæreliste</translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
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
        <source>You must enter a number in %1 (Vantrel cannot read &quot;%2&quot;).</source>
        <translation>Du skal indtaste et tal i %1 (Vantrel kan ikke læse &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>%1: is &quot;%2&quot; %3 or %4? Type the number without a thousands separator.</source>
        <translation>%1: Er &quot;%2&quot; %3 eller %4? Indtast tallet uden tusindtalsseparator.</translation>
    </message>
    <message>
        <source>Leg 1: Thickness t</source>
        <translation>Side 1: Tykkelse t</translation>
    </message>
    <message>
        <source>Leg 2: Thickness t</source>
        <translation>Side 2: Tykkelse t</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>sider</translation>
    </message>
    <message>
        <source>You must enter %1 to %2 sides in %3.</source>
        <translation>Du skal indtaste %1 til %2 sider i %3.</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>You must enter a valid angle (1-179 degrees).</source>
        <translation>Du skal indtaste en gyldig vinkel (1-179 grader).</translation>
    </message>
    <message>
        <source>You must enter a valid height (&gt;0).</source>
        <translation>Du skal indtaste en gyldig højde (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter a valid depth (&gt;0).</source>
        <translation>Du skal indtaste en gyldig dybde (&gt;0).</translation>
    </message>
    <message>
        <source>You must enter valid data in all four fields.</source>
        <translation>Du skal indtaste gyldige data i alle fire felter.</translation>
    </message>
    <message>
        <source>You must enter a valid thickness t1 (above 0).</source>
        <translation>Du skal indtaste en gyldig tykkelse t1 (over 0).</translation>
    </message>
    <message>
        <source>You must enter a valid thickness t2 (above 0).</source>
        <translation>Du skal indtaste en gyldig tykkelse t2 (over 0).</translation>
    </message>
</context>
<context>
    <name>Figures</name>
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
        <source>Leg 1: Angle B</source>
        <translation>Side 1: Hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 1: Angle C</source>
        <translation>Side 1: Skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 1: Materialwidth d</source>
        <translation>Side 1: Materialebredde d</translation>
    </message>
    <message>
        <source>Leg 2: Angle B</source>
        <translation>Side 2: Hældningsvinkel B</translation>
    </message>
    <message>
        <source>Leg 2: Angle C</source>
        <translation>Side 2: Skærevinkel C</translation>
    </message>
    <message>
        <source>Leg 2: Materialwidth d</source>
        <translation>Side 2: Materialebredde d</translation>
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
        <source>Leg 1: Miter</source>
        <translation>Side 1: Geringsvinkel</translation>
    </message>
    <message>
        <source>Leg 2: Miter</source>
        <translation>Side 2: Geringsvinkel</translation>
    </message>
    <message>
        <source>Bevel, both legs</source>
        <translation>Klingehældning, begge sider</translation>
    </message>
    <message>
        <source>Leg 1: Mark, lower edge</source>
        <translation>Side 1: Afmærkningsmål, underkant</translation>
    </message>
    <message>
        <source>Leg 1: Mark, upper edge</source>
        <translation>Side 1: Afmærkningsmål, overkant</translation>
    </message>
    <message>
        <source>Leg 1: Mark, back face, lower edge</source>
        <translation>Side 1: Afmærkningsmål, bagflade, underkant</translation>
    </message>
    <message>
        <source>Leg 1: Mark, back face, upper edge</source>
        <translation>Side 1: Afmærkningsmål, bagflade, overkant</translation>
    </message>
    <message>
        <source>Leg 1: Setback</source>
        <translation>Side 1: Tilbagerykning</translation>
    </message>
    <message>
        <source>Leg 2: Mark, lower edge</source>
        <translation>Side 2: Afmærkningsmål, underkant</translation>
    </message>
    <message>
        <source>Leg 2: Mark, upper edge</source>
        <translation>Side 2: Afmærkningsmål, overkant</translation>
    </message>
    <message>
        <source>Leg 2: Mark, back face, lower edge</source>
        <translation>Side 2: Afmærkningsmål, bagflade, underkant</translation>
    </message>
    <message>
        <source>Leg 2: Mark, back face, upper edge</source>
        <translation>Side 2: Afmærkningsmål, bagflade, overkant</translation>
    </message>
    <message>
        <source>Leg 2: Setback</source>
        <translation>Side 2: Tilbagerykning</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Samling</translation>
    </message>
    <message>
        <source>Leg 1: Thickness t</source>
        <translation>Side 1: Tykkelse t</translation>
    </message>
    <message>
        <source>Leg 2: Thickness t</source>
        <translation>Side 2: Tykkelse t</translation>
    </message>
    <message>
        <source>Leg 1: Bevel</source>
        <translation>Side 1: Klingehældning</translation>
    </message>
    <message>
        <source>Leg 2: Bevel</source>
        <translation>Side 2: Klingehældning</translation>
    </message>
    <message>
        <source>Leg 1: Rip bevel</source>
        <translation>Side 1: Kløvehældning</translation>
    </message>
    <message>
        <source>Leg 2: Rip bevel</source>
        <translation>Side 2: Kløvehældning</translation>
    </message>
    <message>
        <source>Leg 1 butts</source>
        <translation>Side 1 støder stumpt</translation>
    </message>
    <message>
        <source>Leg 2 butts</source>
        <translation>Side 2 støder stumpt</translation>
    </message>
    <message>
        <source>Mitred</source>
        <translation>På gering</translation>
    </message>
    <message>
        <source>Cannot be cut flat: a bevel of 90 degrees or more.</source>
        <translation>Kan ikke skæres liggende fladt: en klingehældning på 90 grader eller mere.</translation>
    </message>
</context>
<context>
    <name>FloatFault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig kommatalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kommatalsdivision med nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kommatalsoverløb</translation>
    </message>
</context>
<context>
    <name>HelpEngine</name>
    <message>
        <source>The help file &quot;%1&quot; was not found in %2.</source>
        <translation>Hjælpefilen &quot;%1&quot; blev ikke fundet i %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2 (line %3).</source>
        <translation>Hjælpefilen &quot;%1&quot; kan ikke læses: %2 (linje %3).</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Hjælpefilen &quot;%1&quot; kan ikke læses: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic for context %2.</source>
        <translation>Hjælpefilen &quot;%1&quot; har intet emne for kontekst %2.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>the file is larger than 1 MB</source>
        <translation>filen er større end 1 MB</translation>
    </message>
    <message>
        <source>it is not a help file</source>
        <translation>det er ikke en hjælpefil</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>ukendt kommando</translation>
    </message>
    <message>
        <source>a topic needs a context number and a title</source>
        <translation>et emne skal have et kontekstnummer og en titel</translation>
    </message>
    <message>
        <source>context %1 is given twice</source>
        <translation>kontekst %1 er angivet to gange</translation>
    </message>
    <message>
        <source>too many topics</source>
        <translation>for mange emner</translation>
    </message>
    <message>
        <source>text before the first topic</source>
        <translation>tekst før det første emne</translation>
    </message>
    <message>
        <source>a link needs a context number</source>
        <translation>en henvisning skal have et kontekstnummer</translation>
    </message>
    <message>
        <source>a picture needs a plain name.png</source>
        <translation>et billede skal have et simpelt navn.png</translation>
    </message>
    <message>
        <source>it holds no topics</source>
        <translation>den indeholder ingen emner</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>den kan ikke åbnes</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>ikke fundet</translation>
    </message>
</context>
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
    <name>JobFile</name>
    <message>
        <source>Cannot open job &quot;%1&quot;: %2</source>
        <translation>Kan ikke åbne opgaven &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB.</source>
        <translation>filen er større end %1 MiB.</translation>
    </message>
    <message>
        <source>Cannot save job &quot;%1&quot;: %2</source>
        <translation>Kan ikke gemme opgaven &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it holds more than %1 joints.</source>
        <translation>opgaven indeholder mere end %1 samlinger.</translation>
    </message>
    <message>
        <source>&quot;lengths&quot; must be &quot;decimal&quot;, &quot;inch16&quot; or &quot;inch32&quot;.</source>
        <translation>&quot;lengths&quot; skal være &quot;decimal&quot;, &quot;inch16&quot; eller &quot;inch32&quot;.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 er ikke UTF-8-tekst.</translation>
    </message>
    <message>
        <source>%1 holds a control character (%2).</source>
        <translation>%1 indeholder et kontroltegn (%2).</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 er længere end %2 tegn.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>titlen</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>navnet</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>noten</translation>
    </message>
    <message>
        <source>joint %1: %2</source>
        <translation>samling %1: %2</translation>
    </message>
    <message>
        <source>joint %1 (&quot;%2&quot;): %3</source>
        <translation>samling %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>joint %1 must be an object.</source>
        <translation>samling %1 skal være et objekt.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice.</source>
        <translation>nøglen &quot;%1&quot; er angivet to gange.</translation>
    </message>
    <message>
        <source>a number in it is too large (line %1, column %2).</source>
        <translation>et tal i filen er for stort (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>the file ends before the job does (it may be cut short).</source>
        <translation>filen slutter før opgaven (den er måske afkortet).</translation>
    </message>
    <message>
        <source>it is not valid JSON (line %1, column %2).</source>
        <translation>filen er ikke gyldig JSON (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>it is not a Vantrel job (&quot;format&quot; must be &quot;%1&quot;).</source>
        <translation>filen er ikke en Vantrel-opgave (&quot;format&quot; skal være &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing.</source>
        <translation>&quot;version&quot; mangler.</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number from 1 on.</source>
        <translation>&quot;version&quot; skal være et helt tal fra 1 og op.</translation>
    </message>
    <message>
        <source>it was written by a newer Vantrel (job version %1); this Vantrel reads job version %2.</source>
        <translation>filen er skrevet af en nyere Vantrel (opgaveversion %1); denne Vantrel læser opgaveversion %2.</translation>
    </message>
    <message>
        <source>&quot;title&quot; must be text.</source>
        <translation>&quot;title&quot; skal være tekst.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; must be an array.</source>
        <translation>&quot;joints&quot; skal være et array.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be text.</source>
        <translation>&quot;%1&quot; skal være tekst.</translation>
    </message>
    <message>
        <source>it nests values deeper than %1 levels.</source>
        <translation>filen indlejrer værdier dybere end %1 niveauer.</translation>
    </message>
    <message>
        <source>&quot;joints&quot; is missing.</source>
        <translation>&quot;joints&quot; mangler.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; mangler.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>filen er tom.</translation>
    </message>
    <message>
        <source>it holds a NUL byte (line %1, column %2): it is not a job file.</source>
        <translation>filen indeholder en NUL-byte (linje %1, kolonne %2): den er ikke en opgavefil.</translation>
    </message>
    <message>
        <source>it is not UTF-8 text (line %1, column %2).</source>
        <translation>filen er ikke UTF-8-tekst (linje %1, kolonne %2).</translation>
    </message>
    <message>
        <source>it is a folder, not a job file.</source>
        <translation>det er en mappe, ikke en opgavefil.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>&quot;unit&quot; must be &quot;mm&quot;, &quot;cm&quot;, &quot;m&quot; or &quot;in&quot;.</source>
        <translation>&quot;unit&quot; skal være &quot;mm&quot;, &quot;cm&quot;, &quot;m&quot; eller &quot;in&quot;.</translation>
    </message>
    <message>
        <source>&quot;joint&quot; must be &quot;miter&quot;, &quot;butt1&quot; or &quot;butt2&quot;.</source>
        <translation>&quot;joint&quot; skal være &quot;miter&quot;, &quot;butt1&quot; eller &quot;butt2&quot;.</translation>
    </message>
</context>
<context>
    <name>JobList</name>
    <message>
        <source>As entered</source>
        <translation>Som indtastet</translation>
    </message>
    <message>
        <source>Joint name</source>
        <translation>Samlingens navn</translation>
    </message>
    <message>
        <source>Vantrel jobs (*%1);;All files (*)</source>
        <translation>Vantrel-opgaver (*%1);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Åbn opgave</translation>
    </message>
    <message>
        <source>Save job as</source>
        <translation>Gem opgave som</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Import cut list</source>
        <translation>Importér skæreliste</translation>
    </message>
    <message>
        <source>Cut lists (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Skærelister (*.csv *.tsv *.txt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Længder:</translation>
    </message>
    <message>
        <source>Add..</source>
        <translation>Tilføj..</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Open in calculator</source>
        <translation>Åbn i regneren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliker</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Note..</source>
        <translation>Note..</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Opgavens titel</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Længder</translation>
    </message>
    <message>
        <source>Joints</source>
        <translation>Samlinger</translation>
    </message>
    <message>
        <source>Untitled job</source>
        <translation>Unavngiven opgave</translation>
    </message>
    <message>
        <source>%1[*] - Job list</source>
        <translation>%1[*] - Opgaveliste</translation>
    </message>
    <message>
        <source>Joint %1</source>
        <translation>Samling %1</translation>
    </message>
    <message>
        <source>Add joint</source>
        <translation>Tilføj samling</translation>
    </message>
    <message>
        <source>Name of the joint:</source>
        <translation>Samlingens navn:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note for %1:</source>
        <translation>Note til %1:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The job %1 has unsaved changes. Save them?</source>
        <translation>Opgaven %1 har ændringer, der ikke er gemt. Vil du gemme dem?</translation>
    </message>
    <message>
        <source>%1

Discard the recovery copy?</source>
        <translation>%1

Vil du kassere gendannelseskopien?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message numerus="yes">
        <source>A job with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>En opgave med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>En opgave med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A job (%1) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>En opgave (%1) med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>En opgave (%1) med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Opgaven &quot;%1&quot; med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>Opgaven &quot;%1&quot; med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The job &quot;%1&quot; (%2) with %n joint(s) had unsaved changes when Vantrel last ended. Restore it?</source>
        <translation>
            <numerusform>Opgaven &quot;%1&quot; (%2) med %n samling havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
            <numerusform>Opgaven &quot;%1&quot; (%2) med %n samlinger havde ændringer, der ikke var gemt, da Vantrel sidst sluttede. Vil du gendanne den?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>No recent jobs</source>
        <translation>Ingen seneste opgaver</translation>
    </message>
    <message>
        <source>New job</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Open job..</source>
        <translation>Åbn opgave..</translation>
    </message>
    <message>
        <source>Recent jobs</source>
        <translation>Seneste opgaver</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Gem opgave</translation>
    </message>
    <message>
        <source>Save job as..</source>
        <translation>Gem opgave som..</translation>
    </message>
    <message>
        <source>Print job..</source>
        <translation>Udskriv opgave..</translation>
    </message>
    <message>
        <source>Export..</source>
        <translation>Eksportér..</translation>
    </message>
    <message>
        <source>Import cut list..</source>
        <translation>Importér skæreliste..</translation>
    </message>
    <message>
        <source>Job list..</source>
        <translation>Opgaveliste..</translation>
    </message>
    <message>
        <source>Print job</source>
        <translation>Udskriv opgave</translation>
    </message>
    <message>
        <source>Print a cut sheet for each joint after the table?</source>
        <translation>Vil du udskrive en skæreseddel for hver samling efter tabellen?</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Skæreliste</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: %2.</source>
        <translation>Kan ikke eksportere til &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Remove joint</source>
        <translation>Fjern samling</translation>
    </message>
    <message>
        <source>Move joint</source>
        <translation>Flyt samling</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters.</source>
        <translation>En note kan højst indeholde %1 tegn.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Joint kind</source>
        <translation>Samlingens art</translation>
    </message>
    <message>
        <source>Thicknesses</source>
        <translation>Tykkelser</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Rediger %1</translation>
    </message>
    <message>
        <source>The job cannot be saved to &quot;%1&quot;: %2.</source>
        <translation>Opgaven kan ikke gemmes i &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>CSV (*.csv);;TSV (*.tsv);;Spreadsheet (*.xlsx);;All files (*)</source>
        <translation>CSV (*.csv);;TSV (*.tsv);;Regneark (*.xlsx);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Enhed:</translation>
    </message>
    <message>
        <source>Print template..</source>
        <translation>Udskriv skabelon..</translation>
    </message>
    <message>
        <source>Unit of the lengths</source>
        <translation>Længdernes enhed</translation>
    </message>
    <message>
        <source>Not given</source>
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since the job was opened or saved. Overwrite it with this job?</source>
        <translation>Filen %1 er blevet ændret af et andet program, siden opgaven blev åbnet eller gemt. Vil du overskrive den med denne opgave?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Gem som..</translation>
    </message>
    <message>
        <source>Save the job under another name?</source>
        <translation>Vil du gemme opgaven under et andet navn?</translation>
    </message>
    <message>
        <source>Print template</source>
        <translation>Udskriv skabelon</translation>
    </message>
    <message>
        <source>Print the template of the joint %1 only, or of every joint of the job?</source>
        <translation>Vil du kun udskrive skabelonen for samlingen %1 eller for alle opgavens samlinger?</translation>
    </message>
    <message>
        <source>This joint</source>
        <translation>Denne samling</translation>
    </message>
    <message>
        <source>Every joint</source>
        <translation>Alle samlinger</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the joint the calculator holds, the window&apos;s title</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Importing the cut list..</source>
        <translation>Importerer skærelisten..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>A template is drawn at full size, so the job must say the unit of its lengths. Choose it under Unit (mm, cm, m or in) and print again.</source>
        <translation>En skabelon tegnes i fuld størrelse, så opgaven skal angive enheden for sine længder. Vælg den under Enhed (mm, cm, m eller in), og udskriv igen.</translation>
    </message>
    <message>
        <source>The job has no joints to print a template of.</source>
        <translation>Opgaven har ingen samlinger at udskrive en skabelon af.</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Skabelon</translation>
    </message>
    <message>
        <source>Left out of the templates:
%1</source>
        <translation>Udeladt af skabelonerne:
%1</translation>
    </message>
</context>
<context>
    <name>JobModel</name>
    <message>
        <source>TrueAngle</source>
        <translation>Sand vinkel</translation>
    </message>
    <message>
        <source>Miter1</source>
        <translation>Geringsvinkel 1</translation>
    </message>
    <message>
        <source>Miter2</source>
        <translation>Geringsvinkel 2</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Klingehældning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Samling</translation>
    </message>
    <message>
        <source>Bevel1</source>
        <translation>Klingehældning 1</translation>
    </message>
    <message>
        <source>Bevel2</source>
        <translation>Klingehældning 2</translation>
    </message>
    <message>
        <source>Rip1</source>
        <translation>Kløvehældning 1</translation>
    </message>
    <message>
        <source>Rip2</source>
        <translation>Kløvehældning 2</translation>
    </message>
    <message>
        <source>not flat</source>
        <translation>ikke fladt</translation>
    </message>
</context>
<context>
    <name>JobPrint</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>side %1 af %2</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Skæreliste</translation>
    </message>
    <message>
        <source>Date: %1    Lengths: %2    Joints: %3</source>
        <translation>Dato: %1    Længder: %2    Samlinger: %3</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Der kan ikke skrives til printeren.</translation>
    </message>
    <message>
        <source>The job holds no joints.</source>
        <translation>Opgaven indeholder ingen samlinger.</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>TAB</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>linjeskift</translation>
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
        <translation>&amp;Sæt ind</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot write the recovery copy &quot;%1&quot;: %2</source>
        <translation>Kan ikke skrive gendannelseskopien &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy &quot;%1&quot;: %2</source>
        <translation>Kan ikke fjerne gendannelseskopien &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the recovery copy: there is no home folder.</source>
        <translation>Kan ikke skrive gendannelseskopien: der er ingen hjemmemappe.</translation>
    </message>
</context>
<context>
    <name>SawSetup</name>
    <message>
        <source>The saw does not tilt the way this cut needs:</source>
        <translation>Saven kan ikke vippe til den side, som dette snit kræver:</translation>
    </message>
    <message>
        <source>The turn lies past the saw&apos;s stop:</source>
        <translation>Drejningen ligger ud over savens yderstilling:</translation>
    </message>
    <message>
        <source>The tilt lies past the saw&apos;s stop:</source>
        <translation>Vipningen ligger ud over savens yderstilling:</translation>
    </message>
    <message>
        <source>No setting of this saw reaches this cut:</source>
        <translation>Ingen indstilling af denne sav når dette snit:</translation>
    </message>
    <message>
        <source>This cut cannot be made flat on a saw: its bevel is 90 degrees or more.</source>
        <translation>Dette snit kan ikke laves liggende fladt på en sav: dets klingehældning er 90 grader eller mere.</translation>
    </message>
    <message>
        <source>mark the cut line and cut by hand.</source>
        <translation>afmærk snitlinjen, og sav i hånden.</translation>
    </message>
    <message>
        <source>the board stands on edge, and a block against the miter gauge turns it.</source>
        <translation>brættet står på kant, og en kile mod geringsanslaget drejer det.</translation>
    </message>
    <message>
        <source>the board stands on edge, and a block against the fence turns it.</source>
        <translation>brættet står på kant, og en kile mod anslaget drejer det.</translation>
    </message>
    <message>
        <source>a block against the miter gauge turns the board.</source>
        <translation>en kile mod geringsanslaget drejer brættet.</translation>
    </message>
    <message>
        <source>a block against the fence turns the board.</source>
        <translation>en kile mod anslaget drejer brættet.</translation>
    </message>
    <message>
        <source>the board stands on edge, where turn and tilt trade places.</source>
        <translation>brættet står på kant, hvor drejning og vipning bytter plads.</translation>
    </message>
    <message>
        <source>the board is turned over or the other side kept.</source>
        <translation>brættet vendes om, eller stykket på den anden side beholdes.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its lower edge against the fence.</source>
        <translation>Læg brættet fladt, tegnefladen opad, med underkanten mod anslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its upper edge against the fence.</source>
        <translation>Læg brættet fladt, tegnefladen opad, med overkanten mod anslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its lower edge against the fence.</source>
        <translation>Læg brættet fladt, tegnefladen nedad, med underkanten mod anslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its upper edge against the fence.</source>
        <translation>Læg brættet fladt, tegnefladen nedad, med overkanten mod anslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its lower edge against the miter gauge.</source>
        <translation>Læg brættet fladt, tegnefladen opad, med underkanten mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face up, its upper edge against the miter gauge.</source>
        <translation>Læg brættet fladt, tegnefladen opad, med overkanten mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its lower edge against the miter gauge.</source>
        <translation>Læg brættet fladt, tegnefladen nedad, med underkanten mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Lay the board flat, drawn face down, its upper edge against the miter gauge.</source>
        <translation>Læg brættet fladt, tegnefladen nedad, med overkanten mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, drawn face against the fence.</source>
        <translation>Stil brættet på underkanten, med tegnefladen mod anslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, back face against the fence.</source>
        <translation>Stil brættet på underkanten, med bagfladen mod anslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, drawn face against the fence.</source>
        <translation>Stil brættet på overkanten, med tegnefladen mod anslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, back face against the fence.</source>
        <translation>Stil brættet på overkanten, med bagfladen mod anslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, drawn face against the miter gauge.</source>
        <translation>Stil brættet på underkanten, med tegnefladen mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its lower edge, back face against the miter gauge.</source>
        <translation>Stil brættet på underkanten, med bagfladen mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, drawn face against the miter gauge.</source>
        <translation>Stil brættet på overkanten, med tegnefladen mod geringsanslaget.</translation>
    </message>
    <message>
        <source>Stand the board on its upper edge, back face against the miter gauge.</source>
        <translation>Stil brættet på overkanten, med bagfladen mod geringsanslaget.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face.</source>
        <translation>Den lange spids ligger på tegnefladen.</translation>
    </message>
    <message>
        <source>The long point is on the back face.</source>
        <translation>Den lange spids ligger på bagfladen.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face, at the lower edge.</source>
        <translation>Den lange spids ligger på tegnefladen, ved underkanten.</translation>
    </message>
    <message>
        <source>The long point is on the drawn face, at the upper edge.</source>
        <translation>Den lange spids ligger på tegnefladen, ved overkanten.</translation>
    </message>
    <message>
        <source>The long point is on the back face, at the lower edge.</source>
        <translation>Den lange spids ligger på bagfladen, ved underkanten.</translation>
    </message>
    <message>
        <source>The long point is on the back face, at the upper edge.</source>
        <translation>Den lange spids ligger på bagfladen, ved overkanten.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the lower edge and cut by hand, the blade tilted %2°.</source>
        <translation>Afmærk snitlinjen på tegnefladen i %1° fra underkanten, og sav i hånden med klingen vippet %2°.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the upper edge and cut by hand, the blade tilted %2°.</source>
        <translation>Afmærk snitlinjen på tegnefladen i %1° fra overkanten, og sav i hånden med klingen vippet %2°.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the lower edge; lay the board drawn face up and start the saw at that edge.</source>
        <translation>Afmærk snitlinjen på tegnefladen i %1° fra underkanten; læg brættet med tegnefladen opad, og sæt saven an ved den kant.</translation>
    </message>
    <message>
        <source>Mark the cut line on the drawn face at %1° from the upper edge; lay the board drawn face up and start the saw at that edge.</source>
        <translation>Afmærk snitlinjen på tegnefladen i %1° fra overkanten; læg brættet med tegnefladen opad, og sæt saven an ved den kant.</translation>
    </message>
    <message>
        <source>Keep the piece on the left of the blade.</source>
        <translation>Behold stykket til venstre for klingen.</translation>
    </message>
    <message>
        <source>Keep the piece on the right of the blade.</source>
        <translation>Behold stykket til højre for klingen.</translation>
    </message>
    <message>
        <source>Tilt the shoe so that the blade leans %1° to the left.</source>
        <translation>Vip bundpladen, så klingen hælder %1° til venstre.</translation>
    </message>
    <message>
        <source>Tilt the shoe so that the blade leans %1° to the right.</source>
        <translation>Vip bundpladen, så klingen hælder %1° til højre.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the miter gauge and the board, its thick end on the left.</source>
        <translation>Læg en kile på %1° mellem geringsanslaget og brættet, med den tykke ende til venstre.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the miter gauge and the board, its thick end on the right.</source>
        <translation>Læg en kile på %1° mellem geringsanslaget og brættet, med den tykke ende til højre.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the fence and the board, its thick end on the left.</source>
        <translation>Læg en kile på %1° mellem anslaget og brættet, med den tykke ende til venstre.</translation>
    </message>
    <message>
        <source>Put a block of %1° between the fence and the board, its thick end on the right.</source>
        <translation>Læg en kile på %1° mellem anslaget og brættet, med den tykke ende til højre.</translation>
    </message>
    <message>
        <source>Set the miter gauge to %1, turned to the left.</source>
        <translation>Stil geringsanslaget på %1, drejet til venstre.</translation>
    </message>
    <message>
        <source>Set the miter gauge to %1, turned to the right.</source>
        <translation>Stil geringsanslaget på %1, drejet til højre.</translation>
    </message>
    <message>
        <source>Turn the saw %1° to the left.</source>
        <translation>Drej saven %1° til venstre.</translation>
    </message>
    <message>
        <source>Turn the saw %1° to the right.</source>
        <translation>Drej saven %1° til højre.</translation>
    </message>
    <message>
        <source>Tilt the blade %1° to the left.</source>
        <translation>Vip klingen %1° til venstre.</translation>
    </message>
    <message>
        <source>Tilt the blade %1° to the right.</source>
        <translation>Vip klingen %1° til højre.</translation>
    </message>
    <message>
        <source>Set to the saw&apos;s marks, the cut is %1° off: a gap of %2 across the board&apos;s thickness.</source>
        <translation>Indstillet efter savens skala afviger snittet %1°: en fuge på %2 over brættets tykkelse.</translation>
    </message>
    <message>
        <source>Set to the saw&apos;s marks, the cut is %1° off.</source>
        <translation>Indstillet efter savens skala afviger snittet %1°.</translation>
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
    <name>Slope</name>
    <message>
        <source>The slope in %1 is too steep for the height: the height may be at most 1000 times its depth.</source>
        <translation>Hældningen i %1 er for stejl til højden: højden må højst være 1000 gange dybden.</translation>
    </message>
    <message>
        <source>You must enter a valid slope in %1 (0-90 degrees, or rise:run or percent above 0).</source>
        <translation>Du skal indtaste en gyldig hældning i %1 (0-90 grader, eller stigning:længde eller procent over 0).</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Printer calibration</source>
        <translation>Printerkalibrering</translation>
    </message>
    <message>
        <source>Print calibration page..</source>
        <translation>Udskriv kalibreringsark..</translation>
    </message>
    <message>
        <source>Ruler X measured (mm):</source>
        <translation>Lineal X målt (mm):</translation>
    </message>
    <message>
        <source>Ruler Y measured (mm):</source>
        <translation>Lineal Y målt (mm):</translation>
    </message>
    <message>
        <source>Print the calibration page at 100 % (actual size), measure each ruler from its 0 to its last mark and type what you measured. Vantrel keeps the two factors and draws every template with them.</source>
        <translation>Udskriv kalibreringsarket i 100 % (faktisk størrelse), mål hver lineal fra dens 0 til dens sidste streg, og indtast, hvad du målte. Vantrel gemmer de to faktorer og tegner hver skabelon med dem.</translation>
    </message>
    <message>
        <source>Ruler X: type the length you measured in millimetres, between %1 and %2.</source>
        <translation>Lineal X: indtast den længde, du målte, i millimeter, mellem %1 og %2.</translation>
    </message>
    <message>
        <source>Ruler Y: type the length you measured in millimetres, between %1 and %2.</source>
        <translation>Lineal Y: indtast den længde, du målte, i millimeter, mellem %1 og %2.</translation>
    </message>
</context>
<context>
    <name>TCutSheet</name>
    <message>
        <source>Input data</source>
        <translation>Inddata</translation>
    </message>
    <message>
        <source>Result data</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Saw settings for a mitred joint</source>
        <translation>Savindstillinger for en geringssamling</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Feet-inches to 1/16</source>
        <translation>Fod og tommer til 1/16 tomme</translation>
    </message>
    <message>
        <source>Feet-inches to 1/32</source>
        <translation>Fod og tommer til 1/32 tomme</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Rise in 12</source>
        <translation>Stigning på 12</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Cut sheet</source>
        <translation>Skæreseddel</translation>
    </message>
    <message>
        <source>Miter: the miter gauge or miter saw table from a square cut; a negative miter turns the saw the other way. Bevel: the blade tilt from vertical, the same on both legs.</source>
        <translation>Geringsvinkel: geringsanslaget eller kapsavens bord regnet fra et vinkelret snit; en negativ geringsvinkel drejer saven den anden vej. Klingehældning: klingens hældning fra lodret, den samme på begge sider.</translation>
    </message>
    <message>
        <source>Lengths:</source>
        <translation>Længder:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Udskriv..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Slopes:</source>
        <translation>Hældninger:</translation>
    </message>
    <message>
        <source>Lengths</source>
        <translation>Længder</translation>
    </message>
    <message>
        <source>Slopes</source>
        <translation>Hældninger</translation>
    </message>
    <message>
        <source>Joint: %1</source>
        <translation>Samling: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dato: %1</translation>
    </message>
    <message>
        <source>Lengths: %1</source>
        <translation>Længder: %1</translation>
    </message>
    <message>
        <source>Slopes: %1</source>
        <translation>Hældninger: %1</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Ikke angivet</translation>
    </message>
    <message>
        <source>Millimetres (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Centimetres (cm)</source>
        <translation>Centimeter (cm)</translation>
    </message>
    <message>
        <source>Metres (m)</source>
        <translation>Meter (m)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Tommer (in)</translation>
    </message>
    <message>
        <source>Each leg&apos;s cut for this joint</source>
        <translation>Hver sides snit for denne samling</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>Samling</translation>
    </message>
    <message>
        <source>Saw</source>
        <translation>Sav</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Side %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Joint:</source>
        <translation>Samling:</translation>
    </message>
    <message>
        <source>Print template..</source>
        <translation>Udskriv skabelon..</translation>
    </message>
    <message>
        <source>Calibrate printer..</source>
        <translation>Kalibrér printer..</translation>
    </message>
    <message>
        <source>Leg 1 thickness t1:</source>
        <translation>Side 1, tykkelse t1:</translation>
    </message>
    <message>
        <source>Leg 2 thickness t2:</source>
        <translation>Side 2, tykkelse t2:</translation>
    </message>
    <message>
        <source>Saw:</source>
        <translation>Sav:</translation>
    </message>
    <message>
        <source>Turns left to:</source>
        <translation>Drejer til venstre op til:</translation>
    </message>
    <message>
        <source>Turns right to:</source>
        <translation>Drejer til højre op til:</translation>
    </message>
    <message>
        <source>Tilts left to:</source>
        <translation>Vipper til venstre op til:</translation>
    </message>
    <message>
        <source>Tilts right to:</source>
        <translation>Vipper til højre op til:</translation>
    </message>
    <message>
        <source>Miter gauge reads:</source>
        <translation>Geringsanslaget viser:</translation>
    </message>
    <message>
        <source>Round settings to:</source>
        <translation>Afrund indstillinger til:</translation>
    </message>
    <message>
        <source>Unit of the lengths:</source>
        <translation>Længdernes enhed:</translation>
    </message>
    <message>
        <source>Leg 1 thickness t1</source>
        <translation>Side 1, tykkelse t1</translation>
    </message>
    <message>
        <source>Leg 2 thickness t2</source>
        <translation>Side 2, tykkelse t2</translation>
    </message>
    <message>
        <source>A template is printed at full size: choose the unit of the lengths (mm, cm, m or in) under &quot;Unit of the lengths&quot; first.</source>
        <translation>En skabelon udskrives i fuld størrelse: vælg først længdernes enhed (mm, cm, m eller in) under &quot;Længdernes enhed&quot;.</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Skabeloner</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Compound miter saw</source>
        <translation>Kapsav med vippeklinge</translation>
    </message>
    <message>
        <source>Table saw with a miter gauge</source>
        <translation>Bordrundsav med geringsanslag</translation>
    </message>
    <message>
        <source>Circular or hand saw</source>
        <translation>Rundsav eller håndsav</translation>
    </message>
    <message>
        <source>90 at square</source>
        <translation>90 ved vinkelret snit</translation>
    </message>
    <message>
        <source>0 at square</source>
        <translation>0 ved vinkelret snit</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Ikke afrundet</translation>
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
        <translation>Den valgte printer er ikke gyldig.</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Printer calibration</source>
        <translation>Printerkalibrering</translation>
    </message>
    <message>
        <source>The printer cannot be written to.</source>
        <translation>Der kan ikke skrives til printeren.</translation>
    </message>
    <message>
        <source>drawn face</source>
        <translation>tegneflade</translation>
    </message>
    <message>
        <source>back face</source>
        <translation>bagflade</translation>
    </message>
    <message>
        <source>Joint &quot;%1&quot;, leg %2, %3</source>
        <translation>Samling &quot;%1&quot;, side %2, %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>ark %1 af %2</translation>
    </message>
    <message>
        <source>Full size: print at 100 % (actual size), never scaled to fit the page.</source>
        <translation>Fuld størrelse: udskriv i 100 % (faktisk størrelse), aldrig skaleret til at passe på arket.</translation>
    </message>
    <message>
        <source>4 in</source>
        <translation>4 tommer</translation>
    </message>
    <message>
        <source>100 mm</source>
        <translation>100 mm</translation>
    </message>
    <message>
        <source>Test square
%1 x %1</source>
        <translation>Prøvekvadrat
%1 x %1</translation>
    </message>
    <message>
        <source>Before cutting, measure the test square: it must be %1 each way. If it is not, print the calibration page and calibrate the printer.</source>
        <translation>Mål prøvekvadratet, før du skærer: det skal være %1 på hver led. Er det ikke det, så udskriv kalibreringsarket, og kalibrér printeren.</translation>
    </message>
    <message>
        <source>Calibration used: X %1, Y %2.</source>
        <translation>Anvendt kalibrering: X %1, Y %2.</translation>
    </message>
    <message>
        <source>Lengths in %1. Miter %2°, bevel %3°.</source>
        <translation>Længder i %1. Geringsvinkel %2°, klingehældning %3°.</translation>
    </message>
    <message>
        <source>From the square line to the cut: lower edge %1, upper edge %2.</source>
        <translation>Fra vinkellinjen til snittet: underkant %1, overkant %2.</translation>
    </message>
    <message>
        <source>Long point: on this face, at the lower edge.</source>
        <translation>Lang spids: på denne flade, ved underkanten.</translation>
    </message>
    <message>
        <source>Long point: on this face, at the upper edge.</source>
        <translation>Lang spids: på denne flade, ved overkanten.</translation>
    </message>
    <message>
        <source>Long point: on the other face.</source>
        <translation>Lang spids: på den anden flade.</translation>
    </message>
    <message>
        <source>Pages (this one filled):</source>
        <translation>Ark (dette udfyldt):</translation>
    </message>
    <message>
        <source>The job does not say the unit of its lengths: a template at full size needs it (mm, cm, m or in).</source>
        <translation>Opgaven angiver ikke enheden for sine længder: en skabelon i fuld størrelse kræver den (mm, cm, m eller in).</translation>
    </message>
    <message>
        <source>The calibration factors must be above 0.</source>
        <translation>Kalibreringsfaktorerne skal være over 0.</translation>
    </message>
    <message>
        <source>joint &quot;%1&quot;: %2</source>
        <translation>samling &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The job has no joint named &quot;%1&quot;.</source>
        <translation>Opgaven har ingen samling med navnet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No joint of the job computes: there is nothing to print.</source>
        <translation>Ingen af opgavens samlinger kan beregnes: der er intet at udskrive.</translation>
    </message>
    <message>
        <source>The paper is too small for a template.</source>
        <translation>Papiret er for lille til en skabelon.</translation>
    </message>
    <message>
        <source>joint &quot;%1&quot;, leg %2: %3</source>
        <translation>samling &quot;%1&quot;, side %2: %3</translation>
    </message>
    <message>
        <source>The templates would take %1 pages, more than %2: is the unit of the lengths right?</source>
        <translation>Skabelonerne ville fylde %1 ark, mere end %2: er længdernes enhed rigtig?</translation>
    </message>
    <message>
        <source>Print this page at 100 % (actual size). Measure each ruler from its 0 to its last mark, in millimetres: X should be %1 mm, Y %2 mm. Then give what you measured:
vantrel --print-calibration --measured=X,Y
Vantrel keeps the two factors and draws every template with them, never any other page.</source>
        <translation>Udskriv dette ark i 100 % (faktisk størrelse). Mål hver lineal fra dens 0 til dens sidste streg, i millimeter: X skal være %1 mm, Y %2 mm. Angiv derefter, hvad du målte:
vantrel --print-calibration --measured=X,Y
Vantrel gemmer de to faktorer og tegner hver skabelon med dem, aldrig noget andet ark.</translation>
    </message>
    <message>
        <source>X (across the paper)</source>
        <translation>X (på tværs af papiret)</translation>
    </message>
    <message>
        <source>Y (along the paper)</source>
        <translation>Y (på langs af papiret)</translation>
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
