<script type="text/javascript">
// Shows the block of the chosen table and hides the other tables' blocks beside it (the
// selector's options carry the same ids, hence the search among the div elements).
function ShowTabl(id) {
	var divs = document.getElementsByTagName('div');
	var bloc = null;
	for (var i = 0; i < divs.length && !bloc; i++) {
		if (divs[i].id == id) bloc = divs[i];
	}
	if (!bloc) return;
	var voisins = bloc.parentNode.children;
	for (var j = 0; j < voisins.length; j++) {
		if (voisins[j].tagName == 'DIV' && voisins[j].id.indexOf('Table') == 0)
			voisins[j].style.display = (voisins[j] === bloc) ? 'block' : 'none';
	}
}
// The modification page of one record, in a window of its own.
function openwinform(adresse, largeur, hauteur) {
	var fenetre = window.open(adresse, 'ProdMod', 'width=' + largeur + ',height=' + hauteur + ',scrollbars=yes,resizable=yes');
	if (fenetre) fenetre.focus();
}
</script>
<form name="Rech<NUMFORM>">
<table cellpadding="4" style="background-color:<COULEURFONDRECH>; border:<TAILLEBORDER>px solid <COULEURDORDER>;">
<CODESELECT>
<divIMMO>
</table>
</form>
<script type="text/javascript">
// The page links of a table's list come back with the table in the address: show that table.
(function () {
	var choix = new URLSearchParams(window.location.search).get('<selectNAME>');
	var liste = document.forms['Rech<NUMFORM>'].elements['<selectNAME>'];
	if (!choix) return;
	if (liste && liste.options) liste.value = choix;
	ShowTabl(choix);
})();
</script>
