"Texte","Texte","SELECT NumTexte, NomTexte FROM Texte","NomTexte","NumTexte"
"Image","Image","SELECT numimage, nomimage FROM Image","nomimage","numimage"
