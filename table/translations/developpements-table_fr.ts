<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>FileFaultText</name>
    <message>
        <source>erreur d'entrée-sortie du disque ou du périphérique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nom trop long</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>trop de liens symboliques à suivre</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fichier occupé</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le fichier et son dossier sont sur deux disques différents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>erreur système %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>la lecture a échoué.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>l'écriture a échoué.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>la lecture a échoué (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>l'écriture a échoué (%1).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le fichier %1 n'existe pas.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 est un dossier, pas un fichier de réglages.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 octets (%2 Mio)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 octets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 : le fichier fait %2 octets, plus que la limite de %3 ; il n'a pas été lu.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 : le fichier dépasse la limite de %2 ; il n'a pas été lu.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le fichier n'existe pas.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>c'est un dossier, pas un fichier.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ce n'est pas un fichier ordinaire (tube, périphérique ou socket).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ce n'est pas un fichier ordinaire (tube, périphérique ou socket) ; il n'a pas été touché.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le fichier est trop grand pour ce système de fichiers.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>droits insuffisants.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le disque est en lecture seule.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le quota de disque est atteint.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le disque est plein.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le dossier n'existe pas.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Impossible de lire %1 : %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Impossible d'enregistrer %1 : %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Impossible d'exporter %1 : %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KeptSetupOffer</name>
    <message>
        <source>Table des développements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Des modifications non enregistrées ont été conservées à la fin d'une session précédente (%1).
Les restaurer ?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plus &amp;tard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Des modifications conservées d'une session précédente ne peuvent pas être relues ; le fichier est mis de côté sous %1.
%2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::CommandLine</name>
    <message>
        <source>Table des développements : tous les braquets d'un vélo.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Écrit le tableau de FICHIER en CSV sur la sortie standard, sans fenêtre.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Langue de la fenêtre : fr ou en (sinon, celle du système).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>langue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fichier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configuration à ouvrir dans la fenêtre.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>[fichier]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>langue inconnue « %1 » ; choisissez fr ou en.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>un seul fichier à la fois.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>developpements-table : %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::GearChart</name>
    <message>
        <source>Graphique des développements</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Plateau %1 : %n braquet(s).</source>
        <translation>
            <numerusform>Plateau %1 : %n braquet.</numerusform><numerusform>Plateau %1 : %n braquets.</numerusform></translation>
    </message>
</context>
<context>
    <name>table::GearTableModel</name>
    <message>
        <source>Plateau %1, pignon %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Développement : %1 m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vitesse : %1 km/h à %2 tr/min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vitesse de %1 km/h à %2 tr/min à %3 km/h à %4 tr/min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rapport : %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pouces : %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rapport de gain : %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chevauche un braquet d'un autre plateau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Braquet croisé</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pignon %1 : le plus petit, sans écart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pignon %1 : écart de %2 % avec le pignon %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pignon %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Écart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plateau %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> ; </source>
        <comment>between the measures read by a screen reader</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::Measure</name>
    <message>
        <source>Développement (m)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vitesse (km/h)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rapport</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pouces</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rapport de gain</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Développement (m)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Vitesse (km/h)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Rapport</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Pouces</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rapport de &amp;gain</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::RecentFiles</name>
    <message>
        <source>&amp;Vider la liste</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::SetupChange</name>
    <message>
        <source>plateaux</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cassette</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>roue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>manivelles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fréquence de pédalage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>plage de fréquence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>réglages</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::SetupForm</name>
    <message>
        <source>Types courants</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nom de la configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plateaux, en dents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pédaliers courants</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cassette, pignons en dents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cassettes courantes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pneu, marquage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pneus courants</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Diamètre de roue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Circonférence de roue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> tr/min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fréquence de pédalage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fréquence de pédalage minimale</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fréquence de pédalage maximale</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>facultatif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>par exemple 50/34</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>par exemple 11-12-13-14-15-17-19-21-23-25-28</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>par exemple 25-622 ou 700x25C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pneu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Diamètre</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Circonférence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Roue donnée par</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Longueur de manivelle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pneu : D = diamètre de talon + 2 × largeur (désignation ISO 5775 / ETRTO).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Nom :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Plateaux :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Cassette :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Roue donnée par :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pne&amp;u :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Diamètre :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>C&amp;irconférence :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mani&amp;velles :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fré&amp;quence de pédalage :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>à</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>P&amp;lage de fréquence :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plateaux : « %1 » n'est pas une liste de dentures ; écrivez les plateaux séparés par « / », par exemple « 50/34 ».</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cassette : « %1 » n'est pas une liste de dentures ; écrivez les pignons séparés par « - », par exemple « 11-12-13-14-15 ».</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::TableWindow</name>
    <message>
        <source>Table des développements</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Configurations (*.json);;Tous les fichiers (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ouvrir une configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enregistrer la configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mesure affichée</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Mesure :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>≈ : chevauchement, à moins de 3 % d'un braquet d'un autre plateau. En grisé : braquets croisés.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Ouvrir…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enregistrer &amp;sous…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E&amp;xporter en CSV…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>La configuration a été modifiée.
Enregistrer les modifications ?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sans titre</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Étendue totale : %1 %</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Édi&amp;tion</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Copier le tableau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Affic&amp;hage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>À propos de la %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Tous les braquets d'un vélo : développements, vitesses, rapports, écarts et chevauchements, calculés au centième près.&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>table::UnsavedKeeper</name>
    <message>
        <source>developpements-table : les modifications non enregistrées n'ont pas pu être conservées : %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>developpements-table : modifications non enregistrées conservées dans %1.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
