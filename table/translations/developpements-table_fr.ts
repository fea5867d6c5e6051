<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>FileFaultText</name>
    <message>
        <source>erreur d&apos;entrée-sortie du disque ou du périphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier et son dossier sont sur deux disques différents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur système %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lecture a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la lecture a échoué (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;écriture a échoué (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets (%2 Mio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : le fichier fait %2 octets, plus que la limite de %3 ; il n&apos;a pas été lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : le fichier dépasse la limite de %2 ; il n&apos;a pas été lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (tube, périphérique ou socket).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (tube, périphérique ou socket) ; il n&apos;a pas été touché.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est trop grand pour ce système de fichiers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>droits insuffisants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le disque est en lecture seule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le quota de disque est atteint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le disque est plein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>a file&apos;s name, then what is wrong in it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le tableau sur la sortie standard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptSetupOffer</name>
    <message>
        <source>Table des développements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des modifications non enregistrées ont été conservées à la fin d&apos;une session précédente (%1).
Les restaurer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus &amp;tard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des modifications conservées d&apos;une session précédente ne peuvent pas être relues ; le fichier est mis de côté sous %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des modifications conservées d&apos;une session précédente ne peuvent pas être relues, ni mises de côté : le fichier reste sous %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la deuxième ligne ne nomme pas le fichier de la configuration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::CadenceChart</name>
    <message>
        <source>Graphique des vitesses selon la cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Une droite par braquet, %n braquet(s), de la vitesse selon la cadence ; plage de cadence de %1 à %2 tr/min.</source>
        <translation>
            <numerusform>Une droite par braquet, %n braquet, de la vitesse selon la cadence ; plage de cadence de %1 à %2 tr/min.</numerusform>
            <numerusform>Une droite par braquet, %n braquets, de la vitesse selon la cadence ; plage de cadence de %1 à %2 tr/min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vitesse cible : %1 km/h.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de vitesse cible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence (tr/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse cible : %1 km/h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::CardText</name>
    <message>
        <source>Roue %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roue de %1 de diamètre, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roue de %1 de circonférence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesses à %1 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dév. m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chaîne croisée : à éviter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de composer la carte de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c&apos;est le fichier de réglages de la carte, qui reste tel quel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::ChainlineField</name>
    <message>
        <source>De %1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Li&amp;gne de chaîne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de chaîne avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de chaîne arrière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur des bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart entre plateaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart entre pignons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle de chaîne maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de chaîne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrière :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart des plateaux :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas des pignons :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle maximal :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::CommandLine</name>
    <message>
        <source>Table des développements : tous les braquets d&apos;un vélo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écrit le tableau de FICHIER en CSV sur la sortie standard, sans fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue de la fenêtre : fr ou en (sinon, celle du système).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration à ouvrir dans la fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[fichier]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langue inconnue « %1 » ; choisissez fr ou en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un seul fichier à la fois.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>developpements-table : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--card demande un seul fichier de réglages, sans --csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écrit dans PDF la carte de poche des braquets de fichier, sans fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare A au fichier B qui le suit (--compare A B) : pour chaque braquet de A, le plus proche de B et l&apos;écart en %, en CSV sur la sortie standard, sans fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--compare demande deux fichiers : --compare A B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 demande un nom de fichier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::ComparisonModel</name>
    <message>
        <source>%1 × %2, vitesse %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plateau %1, pignon %2, vitesse %3 du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plateau %1, pignon %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2 m ; le plus proche, %3 : %4 m, écart de %5 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dév. (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Développement en mètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braquet
comparé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braquet comparé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dév. comparé
(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Développement comparé en mètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::ComparisonPanel</name>
    <message>
        <source>%1 m (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus petit braquet : %1 contre %2, écart de %3&#xa0;%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus grand braquet : %1 contre %2, écart de %3&#xa0;%</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Étendue totale : %1 % contre %2 %, écart de %3 point(s)</source>
        <translation>
            <numerusform>Étendue totale : %1 % contre %2 %, écart de %3 point</numerusform>
            <numerusform>Étendue totale : %1 % contre %2 %, écart de %3 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparaison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparaison avec %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::DrivetrainFacts</name>
    <message>
        <source>Capacité de dérailleur nécessaire : %1 dents (%2 − %3 + %4 − %5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur de chaîne d&apos;après les bases : %1 pouces, soit %2 maillons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points de dérapage : %1 avec un seul pied en avant, %2 avec l&apos;un ou l&apos;autre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention : sous le rapport plateau ÷ pignon minimal du moyeu, %1 : %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::FaultText</name>
    <message>
        <source>largeur-siège en mm (25-622, 37-584), tailles françaises (700x25C, 650x38B, 650x35A, 650x23C), pouces décimaux (29x2.2, 28x1.6, 27.5x2.25, 26x1.95, 24x1.75, 20x1.75, 16x1.75), pouces fractionnaires (26 x 1 3/8, 27 x 1 1/4, 28 x 1 1/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2,%3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamètre de roue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circonférence de roue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur de manivelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de pédalage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plage de fréquence de pédalage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2 est hors de la plage de %3 à %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texte qui n&apos;est pas de l&apos;UTF-8 valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valeur invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le texte s&apos;arrête au milieu d&apos;un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nombre trop grand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>séquence d&apos;échappement invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère de contrôle dans une chaîne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chaîne non terminée (guillemet manquant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nom entre guillemets est attendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« : » attendu après un nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« , » ou « } » attendue dans un objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« , » ou « ] » attendu dans une liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imbrication trop profonde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texte en trop après la fin de l&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur de syntaxe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : le marquage n&apos;est pas un texte UTF-8 valide (octet %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : «%1» n&apos;est pas un marquage reconnu. Formes acceptées : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : «%1» donne le diamètre avant la largeur. Écrivez «%2-%3» : la largeur d&apos;abord, puis le diamètre de siège, en mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : la largeur de «%1», %2 mm, est hors de la plage de %3 à %4 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : le diamètre de siège de «%1», %2 mm, est hors de la plage de %3 à %4 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Plateaux : %n plateau(x), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Plateaux : %n plateau, il en faut de %1 à %2.</numerusform>
            <numerusform>Plateaux : %n plateaux, il en faut de %1 à %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cassette : %n pignon(s), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Cassette : %n pignon, il en faut de %1 à %2.</numerusform>
            <numerusform>Cassette : %n pignons, il en faut de %1 à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plateaux : le plateau de %1 dents figure deux fois ; chacun doit être différent des autres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette : le pignon de %1 dents figure deux fois ; chacun doit être différent des autres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : «%1» donne un diamètre de %2 mm, hors de la plage de %3 à %4 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plage de fréquence de pédalage : le minimum %1 tr/min dépasse le maximum %2 tr/min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier fait %1 octets, plus que la limite de %2 octets (1 Mio) ; il n&apos;a pas été lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur JSON ligne %1, colonne %2 : %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier doit contenir un objet JSON { … }.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés sont %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 manque.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit valoir &quot;%2&quot; : ce n&apos;est pas un fichier de réglages de la table des développements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être un nombre entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2 n&apos;est pas un nombre entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être une liste de nombres entiers, comme [50, 34].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être {&quot;tyre&quot;: &quot;25-622&quot;}, {&quot;diameter&quot;: 672} ou {&quot;circumference&quot;: 2105}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être un marquage de pneu entre guillemets, comme &quot;25-622&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être une longueur en mm, comme 172.5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2 mm n&apos;est pas donné au dixième de millimètre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être [minimum, maximum], comme [80, 100].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être un texte entre guillemets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2,%3</source>
        <comment>a number in tenths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse visée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de chaîne avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de chaîne arrière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur des bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart entre plateaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart entre pignons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle de chaîne maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1°</source>
        <comment>an angle in degrees</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;est pas un rapport : écrivez un nombre décimal comme 0.279 ou une fraction comme 3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plus de %1 décimales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a un terme hors de la plage de 1 à %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est hors de la plage de 0,1 à 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu : « %1 » n&apos;est pas un moyeu connu ; les moyeux connus sont %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu : le rapport %1, « %2 », %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Moyeu : %n rapport(s), il en faut de %1 à %2.</source>
        <translation>
            <numerusform>Moyeu : %n rapport, il en faut de %1 à %2.</numerusform>
            <numerusform>Moyeu : %n rapports, il en faut de %1 à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moyeu : le rapport %1, « %2 », ne dépasse pas le rapport %3 ; les rapports doivent croître.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu : le rapport d&apos;entrée minimal « %1 » %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clé inconnue %1 dans un fichier de version 1 ; elle demande &quot;version&quot;: 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés de « hub » sont %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clé inconnue %1 ; les clés de « chainline » sont %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 n&apos;est pas prise en charge ; ce programme lit les versions %3 et %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être {&quot;preset&quot;: &quot;rohloff-14&quot;} ou {&quot;name&quot;: &quot;…&quot;, &quot;ratios&quot;: [&quot;0.279&quot;, &quot;3/4&quot;, …], &quot;minimumInputRatio&quot;: &quot;1.9&quot;}, le nom et le rapport minimal facultatifs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être un texte entre guillemets, comme &quot;3/4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être une liste de rapports entre guillemets, comme [&quot;0.733&quot;, &quot;1&quot;, &quot;1.364&quot;].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être {&quot;front&quot;: 43.5, &quot;rear&quot;: 43.5, &quot;chainstay&quot;: 410, &quot;ringSpacing&quot;: 5, &quot;cogPitch&quot;: 3.9, &quot;maxAngle&quot;: 2.6}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 doit être un nombre à une décimale au plus, comme 43.5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2 a plus d&apos;une décimale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 »</source>
        <comment>a key of a setup file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 dent(s)</source>
        <translation>
            <numerusform>%1 dent</numerusform>
            <numerusform>%1 dents</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>table::GearChart</name>
    <message>
        <source>Graphique des développements</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Plateau %1 : %n braquet(s).</source>
        <translation>
            <numerusform>Plateau %1 : %n braquet.</numerusform>
            <numerusform>Plateau %1 : %n braquets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparaison avec %1 :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::GearTableModel</name>
    <message>
        <source>Plateau %1, pignon %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Développement : %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse : %1 km/h à %2 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de %1 km/h à %2 tr/min à %3 km/h à %4 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pouces : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport de gain : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chevauche un braquet d&apos;un autre plateau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braquet croisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pignon %1 : le plus petit, sans écart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pignon %1 : écart de %2 % avec le pignon %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pignon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; </source>
        <comment>between the measures read by a screen reader</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau %1, pignon %2, vitesse %3 du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : écart de %2 % avec la vitesse %3 du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pignon %1, vitesse %2 du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::HubField</name>
    <message>
        <source>%1 (%2 vitesses et cassette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 vitesses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapports du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par exemple 0.279 0.316 0.360 ou 3/4 1 4/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>facultatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;entrée minimal du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>facultatif, par exemple 1.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapports saisis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tours de sortie par tour de pignon, du plus petit au plus grand, séparés par des espaces : décimaux comme 0.279 ou fractions comme 3/4, de 0.1 à 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le plus petit rapport plateau ÷ pignon que le fabricant admet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapports :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du moyeu :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport minimal :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::Measure</name>
    <message>
        <source>Développement (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pouces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport de gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Développement (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vitesse (km/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rapport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pouces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport de &amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::RecentFiles</name>
    <message>
        <source>&amp;Vider la liste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::RefusedFieldQuestion</name>
    <message>
        <source>Enregistrer la dernière configuration valable à la place ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la dernière configuration valable avant de continuer ? Ce qui est saisi dans le champ sera perdu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuer sans ce qui est saisi dans le champ ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter la dernière configuration valable à la place ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer la carte de la dernière configuration valable à la place ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer la dernière valable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xporter la dernière valable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer la dernière valable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le champ « %1 » est refusé.
%2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table des développements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ne pas enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revenir au champ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::ResultTabs</name>
    <message>
        <source>La configuration n&apos;a pas de vitesse cible : ni sa droite ni la cadence qu&apos;elle demande ne sont montrées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vues des braquets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passages des vitesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Développements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::SetupChange</name>
    <message>
        <source>plateaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cassette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manivelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fréquence de pédalage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plage de fréquence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vitesse visée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne de chaîne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::SetupForm</name>
    <message>
        <source>Types courants</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1-%2 (%n vitesse(s))</source>
        <translation>
            <numerusform>%1-%2 (%n vitesse)</numerusform>
            <numerusform>%1-%2 (%n vitesses)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nom de la configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateaux, en dents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pédaliers courants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette, pignons en dents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassettes courantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu, marquage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneus courants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamètre de roue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circonférence de roue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de pédalage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de pédalage minimale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fréquence de pédalage maximale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>facultatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par exemple 50/34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par exemple 11-12-13-14-15-17-19-21-23-25-28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par exemple 25-622 ou 700x25C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamètre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circonférence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roue donnée par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur de manivelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneu : D = diamètre de talon + 2 × largeur (désignation ISO 5775 / ETRTO).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plateaux :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cassette :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Roue donnée par :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pne&amp;u :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diamètre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;irconférence :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mani&amp;velles :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fré&amp;quence de pédalage :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;lage de fréquence :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateaux : « %1 » n&apos;est pas une liste de dentures ; écrivez les plateaux séparés par « / », par exemple « 50/34 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette : « %1 » n&apos;est pas une liste de dentures ; écrivez les pignons séparés par « - », par exemple « 11-12-13-14-15 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse visée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La fréquence de pédalage que chaque braquet demande à cette vitesse ; de 1,0 à 99,9 km/h, ou aucune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;yeu :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse vi&amp;sée :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse visée : « %1 » n&apos;est pas une vitesse en km/h ; écrivez-la en km/h, par exemple « 25,5 km/h ».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::ShiftScheduleModel</name>
    <message>
        <source>aucun, le plus long du plateau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2, vitesse %3 du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La cadence à laquelle on arrive en passant au braquet suivant à %1 tr/min, le haut de la plage de cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plateau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pignon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence à %1 km/h
(tr/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence après passage
à %1 tr/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Développement en mètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse
du moyeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dév. (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braquet
suivant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::TableWindow</name>
    <message>
        <source>Table des développements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurations (*.json);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir une configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer la configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure affichée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mesure :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ : chevauchement, à moins de 3 % d&apos;un braquet d&apos;un autre plateau. En grisé : braquets croisés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xporter en CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La configuration a été modifiée.
Enregistrer les modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Étendue totale : %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édi&amp;tion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copier le tableau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affic&amp;hage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de la %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fer&amp;mer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utilisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation de la %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;À gauche, la configuration : les plateaux et la cassette en nombres de dents (« 50/34 », « 11-12-13-14 »), la roue par son pneu, son diamètre ou sa circonférence, les manivelles, la fréquence de pédalage et sa plage.&lt;/p&gt;&lt;p&gt;À droite, tous les braquets : la mesure se choisit au-dessus du tableau ou dans le menu Affichage. Un texte refusé reste en rouge et la configuration ne change pas.&lt;/p&gt;&lt;p&gt;Enregistrer garde la configuration dans un fichier ; Comparer avec… met une deuxième configuration à côté ; Imprimer… donne une carte de poche. Un fichier déposé sur la fenêtre s&apos;ouvre.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos de &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later). Il est distribué sans aucune garantie.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Tous les braquets d&apos;un vélo : développements, vitesses, rapports, écarts et chevauchements, calculés au centième près.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter le &amp;graphique…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparer avec une configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comparer avec…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fin de la comparaison</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::UnsavedKeeper</name>
    <message>
        <source>developpements-table : les modifications non enregistrées n&apos;ont pas pu être conservées : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>developpements-table : modifications non enregistrées conservées dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un dossier, mais un lien ou un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 appartient à un autre utilisateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 est ouvert à d&apos;autres utilisateurs et ne peut pas leur être fermé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>developpements-table : les modifications non enregistrées n&apos;ont pas pu être conservées dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table::WindowPictures</name>
    <message>
        <source>Impossible d&apos;imprimer la carte : l&apos;imprimante l&apos;a refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;exporter %1 : le graphique s&apos;exporte en .svg ou en .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de composer l&apos;image du graphique pour %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter le graphique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer la carte des braquets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
