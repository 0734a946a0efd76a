// The pages of the site in the link dialog: a tab showing the studio's link page, whose tree
// calls returnDocId(page); the chosen page becomes the link's address, in the form the studio
// turns into a stored link when the text is saved: http://<ovxlinknewpage_N>/. The dialog shows
// the page by its name; the address goes into the link when the dialog is confirmed.
(function () {
  'use strict';

  var AdressePage = /^(?:http:\/\/)?<ovxlinknewpage_(\d+)>\/?$/;
  // The names of the pages chosen in this editor, by number.
  var nomsPages = {};

  function adresse(numero) {
    return 'http://<ovxlinknewpage_' + numero + '>/';
  }

  // The dialog on page `numero`: no protocol beside it, the page's name as the address the user reads.
  function montrerPage(dialogue, numero) {
    var nom = nomsPages[numero] || ('Page ' + numero);
    dialogue.ovxPage = { numero: numero, nom: nom };
    dialogue.setValueOf('info', 'linkType', 'url');
    dialogue.setValueOf('info', 'protocol', '');
    dialogue.setValueOf('info', 'url', nom);
  }

  CKEDITOR.plugins.add('ovxlienpage', {
    requires: 'link',
    init: function () {
      // nom: the page's name as the tree shows it; it becomes the link's text when the link
      // has none yet (nothing was selected in the text).
      window.ovxPageChoisie = function (numero, nom) {
        var dialogue = CKEDITOR.dialog.getCurrent();
        var page = parseInt(numero, 10);
        if (!dialogue || dialogue.getName() !== 'link' || isNaN(page))
          return;
        if (nom)
          nomsPages[page] = nom;
        montrerPage(dialogue, page);
        var texte = dialogue.getContentElement('info', 'linkDisplayText');
        if (nom && texte && !texte.getValue())
          texte.setValue(nom);
        dialogue.selectPage('info');
      };
    }
  });

  CKEDITOR.on('dialogDefinition', function (evenement) {
    if (evenement.data.name !== 'link')
      return;
    var definition = evenement.data.definition;

    // A link to a page, opened again, shows its page.
    var montrer = definition.onShow;
    definition.onShow = function () {
      this.ovxPage = null;
      var resultat = montrer ? montrer.apply(this, arguments) : undefined;
      var protocole = this.getValueOf('info', 'protocol') || '';
      var trouve = AdressePage.exec(protocole + (this.getValueOf('info', 'url') || ''));
      if (trouve)
        montrerPage(this, parseInt(trouve[1], 10));
      return resultat;
    };
    // The page shown by its name is linked by its address.
    var confirmer = definition.onOk;
    definition.onOk = function () {
      var page = this.ovxPage;
      if (page && this.getValueOf('info', 'url') === page.nom) {
        this.setValueOf('info', 'protocol', '');
        this.setValueOf('info', 'url', adresse(page.numero));
      }
      this.ovxPage = null;
      return confirmer.apply(this, arguments);
    };

    var lienPages = evenement.editor.config.ovxPageLiens;
    if (!lienPages)
      return;
    // The frame carries no id of its own: the dialog gives the element its id and finds it by
    // that id; a tab whose element it cannot find is greyed. Its tree scrolls in it: the frame
    // keeps to the height of the dialog's other tabs.
    definition.addContents({
      id: 'ovxpages',
      label: 'Pages du site',
      elements: [{
        type: 'html',
        id: 'liens',
        html: '<iframe name="ovxpagesliens" src="' + CKEDITOR.tools.htmlEncodeAttr(lienPages) +
              '" style="width:100%;height:210px;border:0"></iframe>'
      }]
    }, 'target');
  });
})();
