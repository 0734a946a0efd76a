a afin ai aie aient ainsi alors as au aucun aucune aupres auquel aussi autre autres aux avaient avais avait avant avec avez avoir avons ayant 
bien 
c ca car ce ceci cela celle celles celui cependant ces cet cette ceux chaque chez ci comme comment 
d dans de des donc dont du 
elle elles en encore entre es est et etaient etais etait etant ete etre eu eux 
fait faut fois font 

hors 
ici il ils 
j je jusqu jusque 

l la laquelle le lequel les lesquelles lesquels leur leurs lors lorsque lui 
m ma mais me meme memes mes moi mon 
n ne ni non nos notre nous 
on ont or ou 
par parce pas peu peut plus pour pourquoi puis 
qu quand que quel quelle quelles quels qui quoi 

s sa sans se selon ses si sien soi soit son sont sous sur 
t ta tandis te tes toi ton tous tout toute toutes tres tu 
un une 
va vers voici voila vos votre vous 


y 

