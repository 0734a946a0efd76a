// The editor's dialogs fit the page that shows them. The studio shows the editor in a view smaller
// than most of its dialogs (the picture's, the table's): a dialog taller or wider than the page
// gives its contents the room that its title, tabs and buttons leave, and they scroll in it; the
// dialog then lies whole in the page, its buttons in sight, whichever tab or fields it shows. The
// room follows the page's size. A dialog also holds its row of tabs (the link dialog has one
// more, "Pages du site"): it widens to them as far as the page allows, and where the page leaves
// no room, the tabs drop their least width and half their side padding.
(function () {
  'use strict';

  // Kept free between a dialog and the page's edges.
  var Marge = 4;

  // The contents' cell scrolls as a block in the room it is given. Its own size (the dialog's
  // design) becomes its least one: a cell grows with what it holds, as a block would not.
  CKEDITOR.document.appendStyleText(
    '.cke_dialog_contents_body.ovx_contenu_borne{display:block;margin:0;overflow:auto;' +
    'width:auto!important;height:auto!important}' +
    '.ovx_onglets_serres a.cke_dialog_tab{min-width:0;padding-left:4px;padding-right:4px}');

  // How far the row of tabs reaches past the dialog's right edge, keeping after the last tab the
  // margin before the first.
  function debordOnglets(dialogue) {
    var onglets = dialogue.parts.tabs.$.children;
    if (!onglets.length)
      return 0;
    var cadre = dialogue.parts.dialog.$.getBoundingClientRect();
    var droite = 0;
    for (var i = 0; i < onglets.length; ++i)
      droite = Math.max(droite, onglets[i].getBoundingClientRect().right);
    return Math.ceil(droite + (onglets[0].getBoundingClientRect().left - cadre.left) - cadre.right);
  }

  // The contents' least and greatest size: the dialog's own, within what the page leaves.
  function borner(dialogue) {
    var corps = dialogue.parts.contents;
    var page = CKEDITOR.document.getWindow().getViewPaneSize();
    var cadre = dialogue.parts.dialog.$.getBoundingClientRect();
    var boite = corps.$.getBoundingClientRect();
    var style = getComputedStyle(corps.$);
    // What the title, the tabs and the buttons take is the dialog around its contents' cell (a
    // dialog already shown may be squeezed narrower than the cell it holds).
    var autour = {
      hauteur: Math.max(0, boite.top - cadre.top) + Math.max(0, cadre.bottom - boite.bottom),
      largeur: Math.max(0, boite.left - cadre.left) + Math.max(0, cadre.right - boite.right)
    };
    var hauteur = Math.floor(page.height - 2 * Marge - autour.hauteur -
                             parseFloat(style.paddingTop) - parseFloat(style.paddingBottom));
    var largeur = Math.floor(page.width - 2 * Marge - autour.largeur -
                             parseFloat(style.paddingLeft) - parseFloat(style.paddingRight));
    var taille = dialogue._.contentSize || { width: 0, height: 0 };
    corps.addClass('ovx_contenu_borne');
    corps.setStyles({
      'max-height': Math.max(0, hauteur) + 'px',
      'max-width': Math.max(0, largeur) + 'px',
      'min-height': Math.max(0, Math.min(taille.height, hauteur)) + 'px',
      'min-width': Math.max(0, Math.min(taille.width, largeur)) + 'px'
    });
  }

  // The dialog laid out anew from its own size.
  function ajuster(dialogue) {
    var corps = dialogue.parts.contents;
    corps.removeClass('ovx_contenu_borne');
    ['max-height', 'max-width', 'min-height', 'min-width'].forEach(function (propriete) {
      corps.removeStyle(propriete);
    });
    dialogue.parts.tabs.removeClass('ovx_onglets_serres');
    var exces = debordOnglets(dialogue);
    if (exces > 0) {
      var taille = dialogue._.contentSize || { width: corps.$.offsetWidth, height: corps.$.offsetHeight };
      dialogue.resize(taille.width + exces, taille.height);
    }
    borner(dialogue);
    if (debordOnglets(dialogue) > 0)
      dialogue.parts.tabs.addClass('ovx_onglets_serres');
  }

  CKEDITOR.plugins.add('ovxdialogues', {
    requires: 'dialog',
    init: function (editeur) {
      // After the dialog's own showing, which fills its fields.
      editeur.on('dialogShow', function (evenement) {
        ajuster(evenement.data);
      }, null, null, 999);
      CKEDITOR.document.getWindow().on('resize', function () {
        var dialogue = CKEDITOR.dialog.getCurrent();
        if (dialogue && dialogue.getParentEditor() === editeur)
          ajuster(dialogue);
      });
    }
  });
})();
