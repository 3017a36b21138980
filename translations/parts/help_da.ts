<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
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
</TS>
