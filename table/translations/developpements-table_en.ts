<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>FileFaultText</name>
    <message>
        <source>erreur d&apos;entrée-sortie du disque ou du périphérique</source>
        <translation>input/output error of the disk or device</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre</source>
        <translation>too many symbolic links to follow</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>file busy</translation>
    </message>
    <message>
        <source>le fichier et son dossier sont sur deux disques différents</source>
        <translation>the file and its folder are on two different disks</translation>
    </message>
    <message>
        <source>erreur système %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>la lecture a échoué.</source>
        <translation>reading failed.</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué.</source>
        <translation>writing failed.</translation>
    </message>
    <message>
        <source>la lecture a échoué (%1).</source>
        <translation>reading failed (%1).</translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué (%1).</source>
        <translation>writing failed (%1).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe pas.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages.</source>
        <translation>%1 is a folder, not a setup file.</translation>
    </message>
    <message>
        <source>%1 octets (%2 Mio)</source>
        <translation>%1 bytes (%2 MiB)</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 : le fichier fait %2 octets, plus que la limite de %3 ; il n&apos;a pas été lu.</source>
        <translation>%1: the file is %2 bytes, over the limit of %3; it was not read.</translation>
    </message>
    <message>
        <source>%1 : le fichier dépasse la limite de %2 ; il n&apos;a pas été lu.</source>
        <translation>%1: the file is over the limit of %2; it was not read.</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier.</source>
        <translation>it is a folder, not a file.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (tube, périphérique ou socket).</source>
        <translation>it is not a regular file (pipe, device or socket).</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (tube, périphérique ou socket) ; il n&apos;a pas été touché.</source>
        <translation>it is not a regular file (pipe, device or socket); it was left untouched.</translation>
    </message>
    <message>
        <source>le fichier est trop grand pour ce système de fichiers.</source>
        <translation>the file is too large for this file system.</translation>
    </message>
    <message>
        <source>droits insuffisants.</source>
        <translation>permission denied.</translation>
    </message>
    <message>
        <source>le disque est en lecture seule.</source>
        <translation>the disk is read-only.</translation>
    </message>
    <message>
        <source>le quota de disque est atteint.</source>
        <translation>the disk quota is reached.</translation>
    </message>
    <message>
        <source>le disque est plein.</source>
        <translation>the disk is full.</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas.</source>
        <translation>the folder does not exist.</translation>
    </message>
    <message>
        <source>Impossible de lire %1 : %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 : %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter %1 : %2</source>
        <translation>Cannot export %1: %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>a file&apos;s name, then what is wrong in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le tableau sur la sortie standard.</source>
        <translation>Cannot write the table to standard output.</translation>
    </message>
</context>
<context>
    <name>KeptSetupOffer</name>
    <message>
        <source>Table des développements</source>
        <translation>Gear table</translation>
    </message>
    <message>
        <source>Des modifications non enregistrées ont été conservées à la fin d&apos;une session précédente (%1).
Les restaurer ?</source>
        <translation>Unsaved changes were kept when an earlier session ended (%1).
Restore them?</translation>
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Plus &amp;tard</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>Des modifications conservées d&apos;une session précédente ne peuvent pas être relues ; le fichier est mis de côté sous %1.
%2</source>
        <translation>Changes kept from an earlier session cannot be read back; the file is set aside as %1.
%2</translation>
    </message>
    <message>
        <source>Des modifications conservées d&apos;une session précédente ne peuvent pas être relues, ni mises de côté : le fichier reste sous %1.
%2</source>
        <translation>Changes kept from an earlier session cannot be read back, nor set aside; the file stays as %1.
%2</translation>
    </message>
    <message>
        <source>la deuxième ligne ne nomme pas le fichier de la configuration.</source>
        <translation>the second line does not name the setup&apos;s file.</translation>
    </message>
</context>
<context>
    <name>table::CadenceChart</name>
    <message>
        <source>Graphique des vitesses selon la cadence</source>
        <translation>Chart of speed against cadence</translation>
    </message>
    <message numerus="yes">
        <source>Une droite par braquet, %n braquet(s), de la vitesse selon la cadence ; plage de cadence de %1 à %2 tr/min.</source>
        <translation>
            <numerusform>Speed against cadence, one line for its %n gear; cadence band from %1 to %2 rpm.</numerusform>
            <numerusform>Speed against cadence, one line for each of its %n gears; cadence band from %1 to %2 rpm.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vitesse cible : %1 km/h.</source>
        <translation>Target speed: %1 km/h.</translation>
    </message>
    <message>
        <source>Pas de vitesse cible.</source>
        <translation>No target speed.</translation>
    </message>
    <message>
        <source>Cadence (tr/min)</source>
        <translation>Cadence (rpm)</translation>
    </message>
    <message>
        <source>Vitesse (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>%1–%2 tr/min</source>
        <translation>%1–%2 rpm</translation>
    </message>
    <message>
        <source>Plateau %1</source>
        <translation>Chainring %1</translation>
    </message>
    <message>
        <source>Vitesse cible : %1 km/h</source>
        <translation>Target speed: %1 km/h</translation>
    </message>
</context>
<context>
    <name>table::CardText</name>
    <message>
        <source>Roue %1, %2</source>
        <translation>Wheel %1, %2</translation>
    </message>
    <message>
        <source>Roue de %1 de diamètre, %2</source>
        <translation>Wheel %1 across, %2</translation>
    </message>
    <message>
        <source>Roue de %1 de circonférence</source>
        <translation>Wheel of %1 circumference</translation>
    </message>
    <message>
        <source>Vitesses à %1 tr/min</source>
        <translation>Speeds at %1 rpm</translation>
    </message>
    <message>
        <source>Plat.</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Pign.</source>
        <translation>Cog</translation>
    </message>
    <message>
        <source>Dév. m</source>
        <translation>Dev. m</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>%1 chaîne croisée : à éviter</source>
        <translation>%1 cross-chained: best avoided</translation>
    </message>
    <message>
        <source>Impossible de composer la carte de %1.</source>
        <translation>Could not make the card of %1.</translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>c&apos;est le fichier de réglages de la carte, qui reste tel quel.</source>
        <translation>it is the card&apos;s setup file, which is left as it is.</translation>
    </message>
</context>
<context>
    <name>table::ChainlineField</name>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Li&amp;gne de chaîne</source>
        <translation>Chain&amp;line</translation>
    </message>
    <message>
        <source>Ligne de chaîne avant</source>
        <translation>Front chainline</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Ligne de chaîne arrière</source>
        <translation>Rear chainline</translation>
    </message>
    <message>
        <source>Longueur des bases</source>
        <translation>Chainstay length</translation>
    </message>
    <message>
        <source>Écart entre plateaux</source>
        <translation>Chainring spacing</translation>
    </message>
    <message>
        <source>Écart entre pignons</source>
        <translation>Cog pitch</translation>
    </message>
    <message>
        <source>Angle de chaîne maximal</source>
        <translation>Largest chain angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Ligne de chaîne</source>
        <translation>Chainline</translation>
    </message>
    <message>
        <source>Avant :</source>
        <translation>Front:</translation>
    </message>
    <message>
        <source>Arrière :</source>
        <translation>Rear:</translation>
    </message>
    <message>
        <source>Bases :</source>
        <translation>Chainstay:</translation>
    </message>
    <message>
        <source>Écart des plateaux :</source>
        <translation>Ring spacing:</translation>
    </message>
    <message>
        <source>Pas des pignons :</source>
        <translation>Cog pitch:</translation>
    </message>
    <message>
        <source>Angle maximal :</source>
        <translation>Largest angle:</translation>
    </message>
</context>
<context>
    <name>table::CommandLine</name>
    <message>
        <source>Table des développements : tous les braquets d&apos;un vélo.</source>
        <translation>Gear table: every gear of a bicycle.</translation>
    </message>
    <message>
        <source>Écrit le tableau de FICHIER en CSV sur la sortie standard, sans fenêtre.</source>
        <translation>Writes the table of FILE as CSV on standard output, without a window.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Langue de la fenêtre : fr ou en (sinon, celle du système).</source>
        <translation>Language of the window: fr or en (otherwise the system&apos;s).</translation>
    </message>
    <message>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Configuration à ouvrir dans la fenêtre.</source>
        <translation>Setup to open in the window.</translation>
    </message>
    <message>
        <source>[fichier]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>langue inconnue « %1 » ; choisissez fr ou en.</source>
        <translation>unknown language “%1”; choose fr or en.</translation>
    </message>
    <message>
        <source>un seul fichier à la fois.</source>
        <translation>one file at a time.</translation>
    </message>
    <message>
        <source>developpements-table : %1</source>
        <translation>developpements-table: %1</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>--card demande un seul fichier de réglages, sans --csv.</source>
        <translation>--card takes one setup file, and no --csv.</translation>
    </message>
    <message>
        <source>Écrit dans PDF la carte de poche des braquets de fichier, sans fenêtre.</source>
        <translation>Writes the pocket card of the gears of file to PDF, without a window.</translation>
    </message>
    <message>
        <source>Compare A au fichier B qui le suit (--compare A B) : pour chaque braquet de A, le plus proche de B et l&apos;écart en %, en CSV sur la sortie standard, sans fenêtre.</source>
        <translation>Compares A with the file B that follows it (--compare A B): for each gear of A, the nearest of B and the difference in %, as CSV on standard output, without a window.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>--compare demande deux fichiers : --compare A B.</source>
        <translation>--compare needs two files: --compare A B.</translation>
    </message>
    <message>
        <source>--%1 demande un nom de fichier.</source>
        <translation>--%1 needs a file name.</translation>
    </message>
</context>
<context>
    <name>table::ComparisonModel</name>
    <message>
        <source>%1 × %2, vitesse %3</source>
        <translation>%1 × %2, hub gear %3</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>plateau %1, pignon %2, vitesse %3 du moyeu</source>
        <translation>chainring %1, cog %2, hub gear %3</translation>
    </message>
    <message>
        <source>plateau %1, pignon %2</source>
        <translation>chainring %1, cog %2</translation>
    </message>
    <message>
        <source>%1 : %2 m ; le plus proche, %3 : %4 m, écart de %5 %</source>
        <translation>%1: %2 m; the nearest, %3: %4 m, a difference of %5%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Dév. (m)</source>
        <translation>Dev. (m)</translation>
    </message>
    <message>
        <source>Développement en mètres</source>
        <translation>Development in metres</translation>
    </message>
    <message>
        <source>Braquet
comparé</source>
        <translation>Compared
gear</translation>
    </message>
    <message>
        <source>Braquet comparé</source>
        <translation>Compared gear</translation>
    </message>
    <message>
        <source>Dév. comparé
(m)</source>
        <translation>Compared
dev. (m)</translation>
    </message>
    <message>
        <source>Développement comparé en mètres</source>
        <translation>Compared development in metres</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>table::ComparisonPanel</name>
    <message>
        <source>%1 m (%2)</source>
        <translation>%1 m (%2)</translation>
    </message>
    <message>
        <source>Plus petit braquet : %1 contre %2, écart de %3&#xa0;%</source>
        <translation>Lowest gear: %1 against %2, a difference of %3%</translation>
    </message>
    <message>
        <source>Plus grand braquet : %1 contre %2, écart de %3&#xa0;%</source>
        <translation>Highest gear: %1 against %2, a difference of %3%</translation>
    </message>
    <message numerus="yes">
        <source>Étendue totale : %1 % contre %2 %, écart de %3 point(s)</source>
        <translation>
            <numerusform>Total range: %1% against %2%, a difference of %3 point</numerusform>
            <numerusform>Total range: %1% against %2%, a difference of %3 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparaison</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Comparaison avec %1</source>
        <translation>Compared with %1</translation>
    </message>
</context>
<context>
    <name>table::DrivetrainFacts</name>
    <message>
        <source>Capacité de dérailleur nécessaire : %1 dents (%2 − %3 + %4 − %5).</source>
        <translation>Rear derailleur capacity needed: %1 teeth (%2 − %3 + %4 − %5).</translation>
    </message>
    <message>
        <source>Longueur de chaîne d&apos;après les bases : %1 pouces, soit %2 maillons.</source>
        <translation>Chain length from the chainstay: %1 inches, that is %2 links.</translation>
    </message>
    <message>
        <source>Points de dérapage : %1 avec un seul pied en avant, %2 avec l&apos;un ou l&apos;autre.</source>
        <translation>Skid patches: %1 with one foot forward, %2 with either.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Attention : sous le rapport plateau ÷ pignon minimal du moyeu, %1 : %2.</source>
        <translation>Warning: below the hub&apos;s smallest chainring ÷ sprocket ratio, %1: %2.</translation>
    </message>
</context>
<context>
    <name>table::FaultText</name>
    <message>
        <source>largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, 650x35A, 650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, 16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)</source>
        <translation>width-bead seat in mm (25-622, 37-584), French sizes (700x25C, 650x38B, 650x35A, 650x23C), decimal inches (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, 16x1.75), fractional inches (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)</translation>
    </message>
    <message>
        <source>%1%2,%3 mm</source>
        <translation>%1%2.%3 mm</translation>
    </message>
    <message>
        <source>Plateaux</source>
        <translation>Chainrings</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Cassette</translation>
    </message>
    <message>
        <source>Pneu</source>
        <translation>Tyre</translation>
    </message>
    <message>
        <source>Diamètre de roue</source>
        <translation>Wheel diameter</translation>
    </message>
    <message>
        <source>Circonférence de roue</source>
        <translation>Wheel circumference</translation>
    </message>
    <message>
        <source>Longueur de manivelle</source>
        <translation>Crank length</translation>
    </message>
    <message>
        <source>Fréquence de pédalage</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Plage de fréquence de pédalage</source>
        <translation>Cadence band</translation>
    </message>
    <message>
        <source>%1 dents</source>
        <translation>%1 teeth</translation>
    </message>
    <message>
        <source>%1 tr/min</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 : %2 est hors de la plage de %3 à %4.</source>
        <translation>%1: %2 is outside the range %3 to %4.</translation>
    </message>
    <message>
        <source>texte qui n&apos;est pas de l&apos;UTF-8 valide</source>
        <translation>text that is not valid UTF-8</translation>
    </message>
    <message>
        <source>valeur invalide</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>nombre invalide</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>le texte s&apos;arrête au milieu d&apos;un nombre</source>
        <translation>the text stops in the middle of a number</translation>
    </message>
    <message>
        <source>nombre trop grand</source>
        <translation>number too large</translation>
    </message>
    <message>
        <source>séquence d&apos;échappement invalide</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>caractère de contrôle dans une chaîne</source>
        <translation>control character in a string</translation>
    </message>
    <message>
        <source>chaîne non terminée (guillemet manquant)</source>
        <translation>unterminated string (missing quotation mark)</translation>
    </message>
    <message>
        <source>un nom entre guillemets est attendu</source>
        <translation>a name in quotation marks is expected</translation>
    </message>
    <message>
        <source>« : » attendu après un nom</source>
        <translation>“:” expected after a name</translation>
    </message>
    <message>
        <source>« , » ou « } » attendue dans un objet</source>
        <translation>“,” or “}” expected in an object</translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu dans une liste</source>
        <translation>“,” or “]” expected in a list</translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>texte en trop après la fin de l&apos;objet</source>
        <translation>extra text after the end of the object</translation>
    </message>
    <message>
        <source>erreur de syntaxe</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>Pneu : le marquage n&apos;est pas un texte UTF-8 valide (octet %1).</source>
        <translation>Tyre: the marking is not valid UTF-8 text (byte %1).</translation>
    </message>
    <message>
        <source>Pneu : «%1» n&apos;est pas un marquage reconnu. Formes acceptées : %2.</source>
        <translation>Tyre: “%1” is not a recognised marking. Accepted forms: %2.</translation>
    </message>
    <message>
        <source>Pneu : «%1» donne le diamètre avant la largeur. Écrivez «%2-%3» : la largeur d&apos;abord, puis le diamètre de siège, en mm.</source>
        <translation>Tyre: “%1” gives the diameter before the width. Write “%2-%3”: the width first, then the bead seat diameter, in mm.</translation>
    </message>
    <message>
        <source>Pneu : la largeur de «%1», %2 mm, est hors de la plage de %3 à %4 mm.</source>
        <translation>Tyre: the width of “%1”, %2 mm, is outside the range %3 to %4 mm.</translation>
    </message>
    <message>
        <source>Pneu : le diamètre de siège de «%1», %2 mm, est hors de la plage de %3 à %4 mm.</source>
        <translation>Tyre: the bead seat diameter of “%1”, %2 mm, is outside the range %3 to %4 mm.</translation>
    </message>
    <message numerus="yes">
        <source>Plateaux : %n plateau(x), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Chainrings: %n chainring; %1 to %2 are needed.</numerusform>
            <numerusform>Chainrings: %n chainrings; %1 to %2 are needed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cassette : %n pignon(s), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Cassette: %n cog; %1 to %2 are needed.</numerusform>
            <numerusform>Cassette: %n cogs; %1 to %2 are needed.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plateaux : le plateau de %1 dents figure deux fois ; chacun doit être différent des autres.</source>
        <translation>Chainrings: the %1-tooth chainring appears twice; each must differ from the others.</translation>
    </message>
    <message>
        <source>Cassette : le pignon de %1 dents figure deux fois ; chacun doit être différent des autres.</source>
        <translation>Cassette: the %1-tooth cog appears twice; each must differ from the others.</translation>
    </message>
    <message>
        <source>Pneu : «%1» donne un diamètre de %2 mm, hors de la plage de %3 à %4 mm.</source>
        <translation>Tyre: “%1” gives a diameter of %2 mm, outside the range %3 to %4 mm.</translation>
    </message>
    <message>
        <source>Plage de fréquence de pédalage : le minimum %1 tr/min dépasse le maximum %2 tr/min.</source>
        <translation>Cadence band: the minimum %1 rpm is above the maximum %2 rpm.</translation>
    </message>
    <message>
        <source>le fichier fait %1 octets, plus que la limite de %2 octets (1 Mio) ; il n&apos;a pas été lu.</source>
        <translation>the file is %1 bytes, over the limit of %2 bytes (1 MiB); it was not read.</translation>
    </message>
    <message>
        <source>le fichier est vide.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>erreur JSON ligne %1, colonne %2 : %3.</source>
        <translation>JSON error at line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>le fichier doit contenir un objet JSON { … }.</source>
        <translation>the file must contain a JSON object { … }.</translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés sont %2.</source>
        <translation>unknown key %1; the keys are %2.</translation>
    </message>
    <message>
        <source>%1 manque.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 doit valoir &quot;%2&quot; : ce n&apos;est pas un fichier de réglages de la table des développements.</source>
        <translation>%1 must be &quot;%2&quot;: this is not a Gear table setup file.</translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier.</source>
        <translation>%1 must be a whole number.</translation>
    </message>
    <message>
        <source>%1 : %2 n&apos;est pas un nombre entier.</source>
        <translation>%1: %2 is not a whole number.</translation>
    </message>
    <message>
        <source>%1 doit être une liste de nombres entiers, comme [50, 34].</source>
        <translation>%1 must be a list of whole numbers, like [50, 34].</translation>
    </message>
    <message>
        <source>%1 doit être {&quot;tyre&quot;: &quot;25-622&quot;}, {&quot;diameter&quot;: 672} ou {&quot;circumference&quot;: 2105}.</source>
        <translation>%1 must be {&quot;tyre&quot;: &quot;25-622&quot;}, {&quot;diameter&quot;: 672} or {&quot;circumference&quot;: 2105}.</translation>
    </message>
    <message>
        <source>%1 doit être un marquage de pneu entre guillemets, comme &quot;25-622&quot;.</source>
        <translation>%1 must be a tyre marking in quotation marks, like &quot;25-622&quot;.</translation>
    </message>
    <message>
        <source>%1 doit être une longueur en mm, comme 172.5.</source>
        <translation>%1 must be a length in mm, like 172.5.</translation>
    </message>
    <message>
        <source>%1 : %2 mm n&apos;est pas donné au dixième de millimètre.</source>
        <translation>%1: %2 mm is not given to the tenth of a millimetre.</translation>
    </message>
    <message>
        <source>%1 doit être [minimum, maximum], comme [80, 100].</source>
        <translation>%1 must be [minimum, maximum], like [80, 100].</translation>
    </message>
    <message>
        <source>%1 doit être un texte entre guillemets.</source>
        <translation>%1 must be text in quotation marks.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1%2,%3</source>
        <comment>a number in tenths</comment>
        <translation>%1%2.%3</translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Vitesse visée</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>Ligne de chaîne avant</source>
        <translation>Front chainline</translation>
    </message>
    <message>
        <source>Ligne de chaîne arrière</source>
        <translation>Rear chainline</translation>
    </message>
    <message>
        <source>Longueur des bases</source>
        <translation>Chainstay length</translation>
    </message>
    <message>
        <source>Écart entre plateaux</source>
        <translation>Chainring spacing</translation>
    </message>
    <message>
        <source>Écart entre pignons</source>
        <translation>Cog pitch</translation>
    </message>
    <message>
        <source>Angle de chaîne maximal</source>
        <translation>Largest chain angle</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1°</source>
        <comment>an angle in degrees</comment>
        <translation>%1°</translation>
    </message>
    <message>
        <source>n&apos;est pas un rapport : écrivez un nombre décimal comme 0.279 ou une fraction comme 3/4</source>
        <translation>is not a ratio: write a decimal such as 0.279 or a fraction such as 3/4</translation>
    </message>
    <message>
        <source>a plus de %1 décimales</source>
        <translation>has more than %1 decimals</translation>
    </message>
    <message>
        <source>a un terme hors de la plage de 1 à %1</source>
        <translation>has a term outside the range 1 to %1</translation>
    </message>
    <message>
        <source>est hors de la plage de 0,1 à 5</source>
        <translation>is outside the range 0.1 to 5</translation>
    </message>
    <message>
        <source>Moyeu : « %1 » n&apos;est pas un moyeu connu ; les moyeux connus sont %2.</source>
        <translation>Hub: “%1” is not a known hub; the known hubs are %2.</translation>
    </message>
    <message>
        <source>Moyeu : le rapport %1, « %2 », %3.</source>
        <translation>Hub: ratio %1, “%2”, %3.</translation>
    </message>
    <message numerus="yes">
        <source>Moyeu : %n rapport(s), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Hub: %n ratio, it needs %1 to %2.</numerusform>
            <numerusform>Hub: %n ratios, it needs %1 to %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moyeu : le rapport %1, « %2 », ne dépasse pas le rapport %3 ; les rapports doivent croître.</source>
        <translation>Hub: ratio %1, “%2”, is not above ratio %3; the ratios must increase.</translation>
    </message>
    <message>
        <source>Moyeu : le rapport d&apos;entrée minimal « %1 » %2.</source>
        <translation>Hub: the smallest input ratio “%1” %2.</translation>
    </message>
    <message>
        <source>clé inconnue %1 dans un fichier de version 1 ; elle demande &quot;version&quot;: 2.</source>
        <translation>unknown key %1 in a version 1 file; it needs &quot;version&quot;: 2.</translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés de « hub » sont %2.</source>
        <translation>unknown key %1; the keys of “hub” are %2.</translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés de « chainline » sont %2.</source>
        <translation>unknown key %1; the keys of “chainline” are %2.</translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas prise en charge ; ce programme lit les versions %3 et %4.</source>
        <translation>%1 %2 is not supported; this program reads versions %3 and %4.</translation>
    </message>
    <message>
        <source>%1 doit être {&quot;preset&quot;: &quot;rohloff-14&quot;} ou {&quot;name&quot;: &quot;…&quot;, &quot;ratios&quot;: [&quot;0.279&quot;, &quot;3/4&quot;, …], &quot;minimumInputRatio&quot;: &quot;1.9&quot;}, le nom et le rapport minimal facultatifs.</source>
        <translation>%1 must be {&quot;preset&quot;: &quot;rohloff-14&quot;} or {&quot;name&quot;: &quot;…&quot;, &quot;ratios&quot;: [&quot;0.279&quot;, &quot;3/4&quot;, …], &quot;minimumInputRatio&quot;: &quot;1.9&quot;}, the name and the smallest ratio optional.</translation>
    </message>
    <message>
        <source>%1 doit être un texte entre guillemets, comme &quot;3/4&quot;.</source>
        <translation>%1 must be a text in quotes, such as &quot;3/4&quot;.</translation>
    </message>
    <message>
        <source>%1 doit être une liste de rapports entre guillemets, comme [&quot;0.733&quot;, &quot;1&quot;, &quot;1.364&quot;].</source>
        <translation>%1 must be a list of ratios in quotes, such as [&quot;0.733&quot;, &quot;1&quot;, &quot;1.364&quot;].</translation>
    </message>
    <message>
        <source>%1 doit être {&quot;front&quot;: 43.5, &quot;rear&quot;: 43.5, &quot;chainstay&quot;: 410, &quot;ringSpacing&quot;: 5, &quot;cogPitch&quot;: 3.9, &quot;maxAngle&quot;: 2.6}.</source>
        <translation>%1 must be {&quot;front&quot;: 43.5, &quot;rear&quot;: 43.5, &quot;chainstay&quot;: 410, &quot;ringSpacing&quot;: 5, &quot;cogPitch&quot;: 3.9, &quot;maxAngle&quot;: 2.6}.</translation>
    </message>
    <message>
        <source>%1 doit être un nombre à une décimale au plus, comme 43.5.</source>
        <translation>%1 must be a number with at most one decimal, such as 43.5.</translation>
    </message>
    <message>
        <source>%1 : %2 a plus d&apos;une décimale.</source>
        <translation>%1: %2 has more than one decimal.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <comment>a key of a setup file</comment>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%1 dent(s)</source>
        <translation>
            <numerusform>%1 tooth</numerusform>
            <numerusform>%1 teeth</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>table::GearChart</name>
    <message>
        <source>Graphique des développements</source>
        <translation>Chart of the developments</translation>
    </message>
    <message numerus="yes">
        <source>Plateau %1 : %n braquet(s).</source>
        <translation>
            <numerusform>Chainring %1: %n gear.</numerusform>
            <numerusform>Chainring %1: %n gears.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparaison avec %1 :</source>
        <translation>Compared with %1:</translation>
    </message>
</context>
<context>
    <name>table::GearTableModel</name>
    <message>
        <source>Plateau %1, pignon %2</source>
        <translation>Chainring %1, cog %2</translation>
    </message>
    <message>
        <source>Développement : %1 m</source>
        <translation>Development: %1 m</translation>
    </message>
    <message>
        <source>Vitesse : %1 km/h à %2 tr/min</source>
        <translation>Speed: %1 km/h at %2 rpm</translation>
    </message>
    <message>
        <source>Vitesse de %1 km/h à %2 tr/min à %3 km/h à %4 tr/min</source>
        <translation>Speed from %1 km/h at %2 rpm to %3 km/h at %4 rpm</translation>
    </message>
    <message>
        <source>Rapport : %1</source>
        <translation>Ratio: %1</translation>
    </message>
    <message>
        <source>Pouces : %1</source>
        <translation>Gear inches: %1</translation>
    </message>
    <message>
        <source>Rapport de gain : %1</source>
        <translation>Gain ratio: %1</translation>
    </message>
    <message>
        <source>Chevauche un braquet d&apos;un autre plateau</source>
        <translation>Overlaps a gear on another chainring</translation>
    </message>
    <message>
        <source>Braquet croisé</source>
        <translation>Cross-chained gear</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Pignon %1 : le plus petit, sans écart</source>
        <translation>Cog %1: the smallest, no step</translation>
    </message>
    <message>
        <source>Pignon %1 : écart de %2 % avec le pignon %3</source>
        <translation>Cog %1: %2% step from cog %3</translation>
    </message>
    <message>
        <source>Pignon %1</source>
        <translation>Cog %1</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Plateau %1</source>
        <translation>Chainring %1</translation>
    </message>
    <message>
        <source> ; </source>
        <comment>between the measures read by a screen reader</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Plateau %1, pignon %2, vitesse %3 du moyeu</source>
        <translation>Chainring %1, cog %2, hub gear %3</translation>
    </message>
    <message>
        <source>%1 : écart de %2 % avec la vitesse %3 du moyeu</source>
        <translation>%1: %2% step from hub gear %3</translation>
    </message>
    <message>
        <source>Pignon %1, vitesse %2 du moyeu</source>
        <translation>Cog %1, hub gear %2</translation>
    </message>
</context>
<context>
    <name>table::HubField</name>
    <message>
        <source>%1 (%2 vitesses et cassette)</source>
        <translation>%1 (%2 speeds and cassette)</translation>
    </message>
    <message>
        <source>%1 (%2 vitesses)</source>
        <translation>%1 (%2 speeds)</translation>
    </message>
    <message>
        <source>Rapports du moyeu</source>
        <translation>Hub ratios</translation>
    </message>
    <message>
        <source>par exemple 0.279 0.316 0.360 ou 3/4 1 4/3</source>
        <translation>for example 0.279 0.316 0.360 or 3/4 1 4/3</translation>
    </message>
    <message>
        <source>Nom du moyeu</source>
        <translation>Hub name</translation>
    </message>
    <message>
        <source>facultatif</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Rapport d&apos;entrée minimal du moyeu</source>
        <translation>Hub&apos;s smallest input ratio</translation>
    </message>
    <message>
        <source>facultatif, par exemple 1.9</source>
        <translation>optional, for example 1.9</translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Rapports saisis</source>
        <translation>Typed ratios</translation>
    </message>
    <message>
        <source>Tours de sortie par tour de pignon, du plus petit au plus grand, séparés par des espaces : décimaux comme 0.279 ou fractions comme 3/4, de 0.1 à 5.</source>
        <translation>Output turns per sprocket turn, lowest first, separated by spaces: decimals such as 0.279 or fractions such as 3/4, from 0.1 to 5.</translation>
    </message>
    <message>
        <source>Le plus petit rapport plateau ÷ pignon que le fabricant admet.</source>
        <translation>The smallest chainring ÷ sprocket ratio the maker allows.</translation>
    </message>
    <message>
        <source>Rapports :</source>
        <translation>Ratios:</translation>
    </message>
    <message>
        <source>Nom du moyeu :</source>
        <translation>Hub name:</translation>
    </message>
    <message>
        <source>Rapport minimal :</source>
        <translation>Smallest ratio:</translation>
    </message>
</context>
<context>
    <name>table::Measure</name>
    <message>
        <source>Développement (m)</source>
        <translation>Development (m)</translation>
    </message>
    <message>
        <source>Vitesse (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Rapport</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Pouces</source>
        <translation>Gear inches</translation>
    </message>
    <message>
        <source>Rapport de gain</source>
        <translation>Gain ratio</translation>
    </message>
    <message>
        <source>&amp;Développement (m)</source>
        <translation>&amp;Development (m)</translation>
    </message>
    <message>
        <source>&amp;Vitesse (km/h)</source>
        <translation>&amp;Speed (km/h)</translation>
    </message>
    <message>
        <source>&amp;Rapport</source>
        <translation>&amp;Ratio</translation>
    </message>
    <message>
        <source>&amp;Pouces</source>
        <translation>&amp;Gear inches</translation>
    </message>
    <message>
        <source>Rapport de &amp;gain</source>
        <translation>Ga&amp;in ratio</translation>
    </message>
</context>
<context>
    <name>table::RecentFiles</name>
    <message>
        <source>&amp;Vider la liste</source>
        <translation>&amp;Clear List</translation>
    </message>
</context>
<context>
    <name>table::RefusedFieldQuestion</name>
    <message>
        <source>Enregistrer la dernière configuration valable à la place ?</source>
        <translation>Save the last valid setup instead?</translation>
    </message>
    <message>
        <source>Enregistrer la dernière configuration valable avant de continuer ? Ce qui est saisi dans le champ sera perdu.</source>
        <translation>Save the last valid setup before going on? What is typed in the field will be lost.</translation>
    </message>
    <message>
        <source>Continuer sans ce qui est saisi dans le champ ?</source>
        <translation>Go on without what is typed in the field?</translation>
    </message>
    <message>
        <source>Exporter la dernière configuration valable à la place ?</source>
        <translation>Export the last valid setup instead?</translation>
    </message>
    <message>
        <source>Imprimer la carte de la dernière configuration valable à la place ?</source>
        <translation>Print the card of the last valid setup instead?</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la dernière valable</source>
        <translation>&amp;Save the Last Valid Setup</translation>
    </message>
    <message>
        <source>E&amp;xporter la dernière valable</source>
        <translation>E&amp;xport the Last Valid Setup</translation>
    </message>
    <message>
        <source>&amp;Imprimer la dernière valable</source>
        <translation>&amp;Print the Last Valid Setup</translation>
    </message>
    <message>
        <source>Le champ « %1 » est refusé.
%2
%3</source>
        <translation>The field “%1” is refused.
%2
%3</translation>
    </message>
    <message>
        <source>Table des développements</source>
        <translation>Gear table</translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>&amp;Continuer</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Revenir au champ</source>
        <translation>&amp;Back to the Field</translation>
    </message>
</context>
<context>
    <name>table::ResultTabs</name>
    <message>
        <source>La configuration n&apos;a pas de vitesse cible : ni sa droite ni la cadence qu&apos;elle demande ne sont montrées.</source>
        <translation>The setup has no target speed: neither its line nor the cadence it takes is shown.</translation>
    </message>
    <message>
        <source>Vues des braquets</source>
        <translation>Views of the gears</translation>
    </message>
    <message>
        <source>Passages des vitesses</source>
        <translation>Shift schedule</translation>
    </message>
    <message>
        <source>Développements</source>
        <translation>Developments</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Passages</source>
        <translation>Shifts</translation>
    </message>
</context>
<context>
    <name>table::SetupChange</name>
    <message>
        <source>plateaux</source>
        <translation>chainrings</translation>
    </message>
    <message>
        <source>cassette</source>
        <translation>cassette</translation>
    </message>
    <message>
        <source>roue</source>
        <translation>wheel</translation>
    </message>
    <message>
        <source>manivelles</source>
        <translation>cranks</translation>
    </message>
    <message>
        <source>fréquence de pédalage</source>
        <translation>cadence</translation>
    </message>
    <message>
        <source>plage de fréquence</source>
        <translation>cadence band</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>name</translation>
    </message>
    <message>
        <source>réglages</source>
        <translation>setup</translation>
    </message>
    <message>
        <source>moyeu</source>
        <translation>hub</translation>
    </message>
    <message>
        <source>vitesse visée</source>
        <translation>target speed</translation>
    </message>
    <message>
        <source>ligne de chaîne</source>
        <translation>chainline</translation>
    </message>
</context>
<context>
    <name>table::SetupForm</name>
    <message>
        <source>Types courants</source>
        <translation>Common sizes</translation>
    </message>
    <message numerus="yes">
        <source>%1-%2 (%n vitesse(s))</source>
        <translation>
            <numerusform>%1-%2 (%n-speed)</numerusform>
            <numerusform>%1-%2 (%n-speed)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nom de la configuration</source>
        <translation>Setup name</translation>
    </message>
    <message>
        <source>Plateaux, en dents</source>
        <translation>Chainrings, in teeth</translation>
    </message>
    <message>
        <source>Pédaliers courants</source>
        <translation>Common chainsets</translation>
    </message>
    <message>
        <source>Cassette, pignons en dents</source>
        <translation>Cassette, cogs in teeth</translation>
    </message>
    <message>
        <source>Cassettes courantes</source>
        <translation>Common cassettes</translation>
    </message>
    <message>
        <source>Pneu, marquage</source>
        <translation>Tyre, marking</translation>
    </message>
    <message>
        <source>Pneus courants</source>
        <translation>Common tyres</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Diamètre de roue</source>
        <translation>Wheel diameter</translation>
    </message>
    <message>
        <source>Circonférence de roue</source>
        <translation>Wheel circumference</translation>
    </message>
    <message>
        <source> tr/min</source>
        <translation> rpm</translation>
    </message>
    <message>
        <source>Fréquence de pédalage</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Fréquence de pédalage minimale</source>
        <translation>Lowest cadence</translation>
    </message>
    <message>
        <source>Fréquence de pédalage maximale</source>
        <translation>Highest cadence</translation>
    </message>
    <message>
        <source>facultatif</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>par exemple 50/34</source>
        <translation>for example 50/34</translation>
    </message>
    <message>
        <source>par exemple 11-12-13-14-15-17-19-21-23-25-28</source>
        <translation>for example 11-12-13-14-15-17-19-21-23-25-28</translation>
    </message>
    <message>
        <source>par exemple 25-622 ou 700x25C</source>
        <translation>for example 25-622 or 700x25C</translation>
    </message>
    <message>
        <source>Pneu</source>
        <translation>Tyre</translation>
    </message>
    <message>
        <source>Diamètre</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Circonférence</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>Roue donnée par</source>
        <translation>Wheel given by</translation>
    </message>
    <message>
        <source>Longueur de manivelle</source>
        <translation>Crank length</translation>
    </message>
    <message>
        <source>Pneu : D = diamètre de talon + 2 × largeur (désignation ISO 5775 / ETRTO).</source>
        <translation>Tyre: D = bead seat diameter + 2 × width (ISO 5775 / ETRTO marking).</translation>
    </message>
    <message>
        <source>&amp;Nom :</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Plateaux :</source>
        <translation>Chain&amp;rings:</translation>
    </message>
    <message>
        <source>&amp;Cassette :</source>
        <translation>&amp;Cassette:</translation>
    </message>
    <message>
        <source>&amp;Roue donnée par :</source>
        <translation>&amp;Wheel given by:</translation>
    </message>
    <message>
        <source>Pne&amp;u :</source>
        <translation>T&amp;yre:</translation>
    </message>
    <message>
        <source>&amp;Diamètre :</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>C&amp;irconférence :</source>
        <translation>Circu&amp;mference:</translation>
    </message>
    <message>
        <source>Mani&amp;velles :</source>
        <translation>Cran&amp;ks:</translation>
    </message>
    <message>
        <source>Fré&amp;quence de pédalage :</source>
        <translation>C&amp;adence:</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>P&amp;lage de fréquence :</source>
        <translation>Cadence &amp;band:</translation>
    </message>
    <message>
        <source>Plateaux : « %1 » n&apos;est pas une liste de dentures ; écrivez les plateaux séparés par « / », par exemple « 50/34 ».</source>
        <translation>Chainrings: “%1” is not a list of tooth counts; write the chainrings separated by “/”, for example “50/34”.</translation>
    </message>
    <message>
        <source>Cassette : « %1 » n&apos;est pas une liste de dentures ; écrivez les pignons séparés par « - », par exemple « 11-12-13-14-15 ».</source>
        <translation>Cassette: “%1” is not a list of tooth counts; write the cogs separated by “-”, for example “11-12-13-14-15”.</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vitesse visée</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>La fréquence de pédalage que chaque braquet demande à cette vitesse ; de 1,0 à 99,9 km/h, ou aucune.</source>
        <translation>The cadence each gear needs at this speed; from 1.0 to 99.9 km/h, or none.</translation>
    </message>
    <message>
        <source>Mo&amp;yeu :</source>
        <translation>H&amp;ub:</translation>
    </message>
    <message>
        <source>Vitesse vi&amp;sée :</source>
        <translation>&amp;Target speed:</translation>
    </message>
    <message>
        <source>Vitesse visée : « %1 » n&apos;est pas une vitesse en km/h ; écrivez-la en km/h, par exemple « 25,5 km/h ».</source>
        <translation>Target speed: “%1” is not a speed in km/h; write it in km/h, for example “25.5 km/h”.</translation>
    </message>
</context>
<context>
    <name>table::ShiftScheduleModel</name>
    <message>
        <source>aucun, le plus long du plateau</source>
        <translation>none, the ring&apos;s longest</translation>
    </message>
    <message>
        <source>%1 × %2, vitesse %3 du moyeu</source>
        <translation>%1 × %2, hub gear %3</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>La cadence à laquelle on arrive en passant au braquet suivant à %1 tr/min, le haut de la plage de cadence</source>
        <translation>The cadence a shift to the next gear up lands at, shifting at %1 rpm, the top of the cadence band</translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation>Chainring</translation>
    </message>
    <message>
        <source>Pignon</source>
        <translation>Cog</translation>
    </message>
    <message>
        <source>Cadence à %1 km/h
(tr/min)</source>
        <translation>Cadence at %1 km/h
(rpm)</translation>
    </message>
    <message>
        <source>Cadence après passage
à %1 tr/min</source>
        <translation>Cadence after shifting
at %1 rpm</translation>
    </message>
    <message>
        <source>Développement en mètres</source>
        <translation>Development in metres</translation>
    </message>
    <message>
        <source>Vitesse
du moyeu</source>
        <translation>Hub gear</translation>
    </message>
    <message>
        <source>Dév. (m)</source>
        <translation>Dev. (m)</translation>
    </message>
    <message>
        <source>Braquet
suivant</source>
        <translation>Next gear</translation>
    </message>
</context>
<context>
    <name>table::TableWindow</name>
    <message>
        <source>Table des développements</source>
        <translation>Gear table</translation>
    </message>
    <message>
        <source>Configurations (*.json);;Tous les fichiers (*)</source>
        <translation>Setups (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation>CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Ouvrir une configuration</source>
        <translation>Open a setup</translation>
    </message>
    <message>
        <source>Enregistrer la configuration</source>
        <translation>Save the setup</translation>
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>Mesure affichée</source>
        <translation>Measure shown</translation>
    </message>
    <message>
        <source>&amp;Mesure :</source>
        <translation>Mea&amp;sure:</translation>
    </message>
    <message>
        <source>≈ : chevauchement, à moins de 3 % d&apos;un braquet d&apos;un autre plateau. En grisé : braquets croisés.</source>
        <translation>≈: overlap, within 3% of a gear on another chainring. Dimmed: cross-chained gears.</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>E&amp;xporter en CSV…</source>
        <translation>E&amp;xport as CSV…</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>La configuration a été modifiée.
Enregistrer les modifications ?</source>
        <translation>The setup has been changed.
Save the changes?</translation>
    </message>
    <message>
        <source>Sans titre</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Étendue totale : %1 %</source>
        <translation>Total range: %1%</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Édi&amp;tion</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copier le tableau</source>
        <translation>&amp;Copy Table</translation>
    </message>
    <message>
        <source>Affic&amp;hage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>À propos de la %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Fer&amp;mer</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Utilisation</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <source>Utilisation de la %1</source>
        <translation>Using the %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;À gauche, la configuration : les plateaux et la cassette en nombres de dents (« 50/34 », « 11-12-13-14 »), la roue par son pneu, son diamètre ou sa circonférence, les manivelles, la fréquence de pédalage et sa plage.&lt;/p&gt;&lt;p&gt;À droite, tous les braquets : la mesure se choisit au-dessus du tableau ou dans le menu Affichage. Un texte refusé reste en rouge et la configuration ne change pas.&lt;/p&gt;&lt;p&gt;Enregistrer garde la configuration dans un fichier ; Comparer avec… met une deuxième configuration à côté ; Imprimer… donne une carte de poche. Un fichier déposé sur la fenêtre s&apos;ouvre.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On the left, the setup: the chainrings and the cassette in teeth (“50/34”, “11-12-13-14”), the wheel by its tyre, its diameter or its circumference, the cranks, the cadence and its band.&lt;/p&gt;&lt;p&gt;On the right, every gear: choose the measure above the table or in the View menu. A refused text stays red and the setup does not change.&lt;/p&gt;&lt;p&gt;Save keeps the setup in a file; Compare With… puts a second setup beside it; Print… gives a pocket card. A file dropped on the window opens.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>À propos de &amp;Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later). Il est distribué sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Free software: you can redistribute it and modify it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Tous les braquets d&apos;un vélo : développements, vitesses, rapports, écarts et chevauchements, calculés au centième près.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Every gear of a bicycle: developments, speeds, ratios, steps and overlaps, worked out to the hundredth.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exporter le &amp;graphique…</source>
        <translation>Export &amp;Chart…</translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Comparer avec une configuration</source>
        <translation>Compare with a setup</translation>
    </message>
    <message>
        <source>&amp;Comparer avec…</source>
        <translation>Co&amp;mpare With…</translation>
    </message>
    <message>
        <source>&amp;Fin de la comparaison</source>
        <translation>&amp;End Comparison</translation>
    </message>
</context>
<context>
    <name>table::UnsavedKeeper</name>
    <message>
        <source>developpements-table : les modifications non enregistrées n&apos;ont pas pu être conservées : %1</source>
        <translation>developpements-table: the unsaved changes could not be kept: %1</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé.</source>
        <translation>the folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>developpements-table : modifications non enregistrées conservées dans %1.</source>
        <translation>developpements-table: unsaved changes kept in %1.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier, mais un lien ou un fichier.</source>
        <translation>%1 is not a folder but a link or a file.</translation>
    </message>
    <message>
        <source>le dossier %1 appartient à un autre utilisateur.</source>
        <translation>the folder %1 belongs to another user.</translation>
    </message>
    <message>
        <source>le dossier %1 est ouvert à d&apos;autres utilisateurs et ne peut pas leur être fermé.</source>
        <translation>the folder %1 is open to other users and cannot be closed to them.</translation>
    </message>
    <message>
        <source>developpements-table : les modifications non enregistrées n&apos;ont pas pu être conservées dans %1.</source>
        <translation>developpements-table: the unsaved changes could not be kept in %1.</translation>
    </message>
</context>
<context>
    <name>table::WindowPictures</name>
    <message>
        <source>Impossible d&apos;imprimer la carte : l&apos;imprimante l&apos;a refusée.</source>
        <translation>Could not print the card: the printer refused it.</translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter %1 : le graphique s&apos;exporte en .svg ou en .png.</source>
        <translation>Cannot export %1: the chart exports as .svg or .png.</translation>
    </message>
    <message>
        <source>Impossible de composer l&apos;image du graphique pour %1.</source>
        <translation>Could not make the chart&apos;s picture for %1.</translation>
    </message>
    <message>
        <source>Images SVG (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Exporter le graphique</source>
        <translation>Export the Chart</translation>
    </message>
    <message>
        <source>Imprimer la carte des braquets</source>
        <translation>Print the Gear Card</translation>
    </message>
</context>
</TS>
