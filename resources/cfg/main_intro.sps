<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="iso-8859-1">
<META_OV>
<title><TITRESITE></title>
<link rel="stylesheet" type="text/css" href="./pages/styletxt.css">
<script>
function openwin(adresse, largeur, hauteur) {
  window.open(adresse, '_blank', 'width=' + largeur + ',height=' + hauteur
    + ',toolbar=no,menubar=no,location=no,status=no,scrollbars=no,resizable=yes');
}
</script>
</head>
<body bgcolor="<COULEURBODY>">
<table align="center" width="100%" height="100%" border="0" cellspacing="0" cellpadding="0">
<PAGES>
</table>
</body>
</html>
