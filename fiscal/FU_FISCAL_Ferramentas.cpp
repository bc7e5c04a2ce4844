// The tools around the recording: reports menu, search box, the lists'
// context menus (checks and bulk deletions), function keys, ten-day periods
// and the fixed assets of an entry.
#include "fiscal/FU_FISCAL.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/DeclaracaoConjunta.h"
#include "fiscal/FQ_ModelosLivros.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/RegrasLancamento.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::ModuleRegistry;
namespace rl = kx::fiscal;

namespace {

const QString TituloVerifica =
    QStringLiteral("Verificar Diferença (Valor Contábil <> Base + Isentas + Outras)   -   ESC para sair");

// A bulk deletion is all or nothing: a row another desk holds refuses it,
// none of the rows deleted before stays pending for this desk's next commit,
// and the list is read again to show them all.
template <class Exclui>
void excluiTudoOuNada(Dataset *ds, const QString &nome, Exclui exclui)
{
    try {
        kx::data::inSavepoint(DM->DB_Main, DM->Tran_Main, nome, exclui);
    } catch (...) {
        ds->close();
        ds->open();
        throw;
    }
    DM->Tran_Main->commitRetaining();
}

} // namespace

void TFF_FISCAL::abreTabela(const QString &chave, const QString &texto, int tag)
{
    ModuleRegistry::abre(chave, texto, this, tag);
}

void TFF_FISCAL::montaRelatorios()
{
    menuRelatorios = new QMenu(btnRel);
    menuRelatorios->setObjectName(QStringLiteral("menuRelatorios"));
    struct Item
    {
        const char *texto;
        const char *chave;
        int tag;
    };
    const QList<Item> itens = {
        {"Livro de Entradas", "TFR_Entrada", 0},
        {"Livro de Saídas", "TFR_Saida", 0},
        {"Livro Registro de Apuração de IPI", "TFR_IPIPI", 3},
        {"Registro de Apuração de ICMS - DIEF Normal", "TFR_DIEF", 1},
        {"Resumo DIEF Estimativa", "TFR_DIEF", 2},
        {"CIAP - Modelo C", "TFR_Ciap_ModC", 0},
        {"CIAP - Modelo D", "TFR_Ciap_ModD", 0},
        {"Lista dos Bens Cadastrados - CIAP", "TFR_LisBensCiap", 0},
        {"Resumo Mensal dos Créditos - CIAP", "TFR_ResMesCiap", 0},
        {"Declaração Conjunta", "TFR_DeclaracaoConjunta", 0},
        {"Termo de Abertura e Encerramento", "TRF_Termo", 2},
        {"Modelo dos Livros Fiscais", "TFR_ModeloLivros", 0},
    };
    for (int i = 0; i < itens.size(); ++i) {
        const Item it = itens[i];
        const QString texto = QString::fromUtf8(it.texto);
        QAction *a = menuRelatorios->addAction(texto);
        a->setObjectName(QString::fromLatin1(it.chave) + QString::number(it.tag));
        if (qstrcmp(it.chave, "TFR_DeclaracaoConjunta") == 0)
            connect(a, &QAction::triggered, this, [this] { kx::fiscal::imprimeDeclaracaoConjunta(this); });
        else
            connect(a, &QAction::triggered, this,
                    [this, texto, chave = QString::fromLatin1(it.chave), tag = it.tag] { abreTabela(chave, texto, tag); });
        if (i == 2 || i == 4 || i == 8)
            menuRelatorios->addSeparator();
    }
    QAction *ped = menuRelatorios->addAction(QStringLiteral("Modelo de Pedido de Uso de Sistema Eletrônico - PED"));
    connect(ped, &QAction::triggered, this, [this] {
        dialogs().message(MessageKind::Warning, QStringLiteral("O Pedido Uso de Sistema Eletrônico,\n"
                                                               "só poderá ser feito diretamente pelo site da sefaz,\n"
                                                               "este é apenas um rascunho para impressão."));
        abreTabela(QStringLiteral("TFR_PedUsoSE"), QStringLiteral("Modelo de Pedido de Uso de Sistema Eletrônico - PED"),
                   0);
    });
    btnRel->setMenu(menuRelatorios);

    connect(btnSin, &QPushButton::clicked, this,
            [this] { abreTabela(QStringLiteral("TFF_Sintegra"), QStringLiteral("SINTEGRA"), 0); });
    connect(btnInv, &QPushButton::clicked, this,
            [this] { abreTabela(QStringLiteral("TFF_Inventario"), QStringLiteral("Inventário"), 0); });
    connect(btnXML, &QPushButton::clicked, this,
            [this] { abreTabela(QStringLiteral("TFF_XML"), QStringLiteral("Importa XML"), 0); });
    connect(btnSPED, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TFF_SPED"), QStringLiteral("SPED"), this, 0,
                             {{QStringLiteral("datai"), edtDatai->text()}, {QStringLiteral("dataf"), edtDataf->text()}});
    });

    onKey(Qt::Key_F5, [this] { mudaParaSimples(); });
    onKey(Qt::Key_F9, [this] { abreTabela(QStringLiteral("TFEditor"), QStringLiteral("Editor"), 1); });
    onKey(Qt::Key_F10, [this] { abreTabela(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), 0); });
    onKey(Qt::Key_F11, [this] {
        QVariantMap valores;
        valores.insert(QStringLiteral("para"), empresa(QStringLiteral("EMAIL")));
        valores.insert(QStringLiteral("nomeRemetente"), variavel(QStringLiteral("RAZAO_SOCIAL")));
        ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0, valores);
    });
}

void TFF_FISCAL::habilitaRelatorios()
{
    const bool ciap = empresa(QStringLiteral("MCIAP")) == QLatin1String("S");
    const bool mepes = empresa(QStringLiteral("MMEPES")) == QLatin1String("S");
    for (QAction *a : menuRelatorios->actions()) {
        const QString nome = a->objectName();
        if (nome == QLatin1String("TFR_Ciap_ModD0") || nome == QLatin1String("TFR_LisBensCiap0")
            || nome == QLatin1String("TFR_ResMesCiap0"))
            a->setEnabled(ciap);
        else if (nome == QLatin1String("TFR_DIEF1"))
            a->setEnabled(!mepes);
        else if (nome == QLatin1String("TFR_DIEF2"))
            a->setEnabled(mepes);
    }
}

void TFF_FISCAL::montaPesquisa(QWidget *pai)
{
    gbPesquisa = new QGroupBox(QStringLiteral(" Pesquisa "), pai);
    gbPesquisa->setObjectName(QStringLiteral("gbPesquisa"));
    auto *h = new QHBoxLayout(gbPesquisa);
    rgEntSai = new kx::ui::RadioGroup(QString(), {QStringLiteral("Entrada"), QStringLiteral("Saída")}, gbPesquisa);
    rgEntSai->setObjectName(QStringLiteral("rgEntSai"));
    rgEntSai->setColumns(2);
    rgEntSai->setItemIndex(0);
    h->addWidget(rgEntSai);
    cbTipo = new QComboBox(gbPesquisa);
    cbTipo->setObjectName(QStringLiteral("cbTipo"));
    cbTipo->addItems({QStringLiteral("Número NF"), QStringLiteral("Data (Somente dia)"), QStringLiteral("Valor")});
    h->addWidget(cbTipo);
    edtPes = new QLineEdit(gbPesquisa);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    edtPes->installEventFilter(m_campos);
    h->addWidget(edtPes);
    h->addWidget(new QLabel(QStringLiteral("ENTER para pesquisar"), gbPesquisa));
    h->addStretch();
    if (auto *v = qobject_cast<QVBoxLayout *>(pai->layout()))
        v->insertWidget(0, gbPesquisa);

    // Keys the kind does not take are dropped as they are typed.
    auto filtro = [this](int tipo) {
        static const char *const padroes[] = {"[0-9]{0,9}", "[0-9]{0,2}", "[0-9,]*"};
        edtPes->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QLatin1String(padroes[qBound(0, tipo, 2)])), edtPes));
        edtPes->clear();
    };
    filtro(0);
    connect(cbTipo, &QComboBox::currentIndexChanged, this, filtro);
    connect(cbTipo, &QComboBox::activated, this, [this] { edtPes->setFocus(); });

    memVerifica = new QPlainTextEdit(pai);
    memVerifica->setObjectName(QStringLiteral("memVerifica"));
    memVerifica->setReadOnly(true);
    memVerifica->setPlainText(TituloVerifica + QLatin1Char('\n') + QString(90, QLatin1Char('-')));
    memVerifica->installEventFilter(m_campos);
    memVerifica->setVisible(false);
    if (auto *v = qobject_cast<QVBoxLayout *>(pai->layout()))
        v->addWidget(memVerifica);
}

void TFF_FISCAL::montaMenusListas()
{
    for (kx::ui::DataGrid *g : {DBGrid1, DBGrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint &p) { menuListas->popup(g->viewport()->mapToGlobal(p)); });
    }
    menuListas = new QMenu(this);
    menuListas->setObjectName(QStringLiteral("menuListas"));
    auto item = [this](const QString &texto, void (TFF_FISCAL::*acao)()) {
        QAction *a = menuListas->addAction(texto);
        connect(a, &QAction::triggered, this, acao);
    };
    QAction *estoque = menuListas->addAction(QStringLiteral("Livro de Controle de Estoque"));
    connect(estoque, &QAction::triggered, this,
            [this] { kx::fiscal::imprimeModeloControleEstoque(edtDatai->text(), edtDataf->text()); });
    item(QStringLiteral("Excluir Todas as ENTRADAS"), &TFF_FISCAL::excluiTodasEntradas);
    item(QStringLiteral("Excluir Todas as SAÍDAS"), &TFF_FISCAL::excluiTodasSaidas);
    item(QStringLiteral("Verificar Diferença(Vc <> Vbc+vis+vou)  / Atualizar Bc Impostos"),
         &TFF_FISCAL::verificaDiferenca);
    item(QStringLiteral("Exclui Todos os Itens do Inventário"), &TFF_FISCAL::excluiInventario);
    item(QStringLiteral("Exclui Todos os Produtos cadastrados"), &TFF_FISCAL::excluiProdutos);
    item(QStringLiteral("Excluir Aidf Duplicadas"), &TFF_FISCAL::excluiAidfDuplicadas);

    menuItensSaida = new QMenu(this);
    menuItensSaida->setObjectName(QStringLiteral("menuItensSaida"));
    connect(menuItensSaida->addAction(QStringLiteral("Total Base ICMS")), &QAction::triggered, this,
            &TFF_FISCAL::totalBaseIcms);
}

// --- search -------------------------------------------------------------------

void TFF_FISCAL::pesquisa()
{
    const QString texto = edtPes->text().trimmed();
    if (texto.isEmpty()) {
        abreEntSai();
    } else {
        const bool entrada = rgEntSai->itemIndex() != 1;
        const QDate inicio = kx::fiscal::dataDoTexto(edtDatai->text());
        const QDate fim = kx::fiscal::dataDoTexto(edtDataf->text());
        const QString data = entrada ? QStringLiteral("datae") : QStringLiteral("datas");
        kx::data::ConsultaSql c;
        c.sql = QStringLiteral("SELECT * FROM %1\nwhere cod_emp = :emp\nAND %2 >= :datai\nAND %2 <= :dataf\n")
                    .arg(entrada ? QStringLiteral("F_Entrada") : QStringLiteral("F_Saida"), data);
        c.params.insert(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
        QDate de = inicio, ate = fim;
        switch (cbTipo->currentIndex()) {
        case 1: {
            const int dia = texto.toInt();
            const int mes = entrada ? inicio.month() : fim.month();
            de = QDate(inicio.year(), mes, dia);
            ate = QDate(fim.year(), mes, dia);
            if (!de.isValid() || !ate.isValid())
                c.sql += QStringLiteral("AND 1 = 0\n");
            break;
        }
        case 2: {
            // A text that is no amount finds nothing.
            double valor = 0;
            if (TryStrToFloat(texto, valor)) {
                c.sql += QStringLiteral("AND valorc = :valor\n");
                c.params.insert(QStringLiteral("valor"), valor);
            } else {
                c.sql += QStringLiteral("AND 1 = 0\n");
            }
            break;
        }
        default:
            // The number is text in the table: compared as text.
            c.sql += QStringLiteral("AND nnf = :nnf\n");
            c.params.insert(QStringLiteral("nnf"), texto);
            break;
        }
        c.sql += QStringLiteral("ORDER BY %1,enf,snf,nnf").arg(data);
        c.params.insert(QStringLiteral("datai"), rl::dataHora(de));
        c.params.insert(QStringLiteral("dataf"), rl::dataHora(ate));
        Dataset *ds = entrada ? DM->FS_Entrada : DM->FS_Saida;
        kx::data::reabre(ds, c);
        (entrada ? GroupBox6 : GroupBox1)
            ->setTitle(QStringLiteral(" %1 - %2 Notas ")
                           .arg(entrada ? QStringLiteral("Entradas") : QStringLiteral("Saídas"))
                           .arg(ds->recordCount()));
        ds->first();
    }
    if (DM->FS_Entrada->isOpen() && DM->FS_Entrada->hasCurrentRow())
        Atualiza_E();
    if (DM->FS_Saida->isOpen() && DM->FS_Saida->hasCurrentRow())
        Atualiza_S();
}

// --- context menus ----------------------------------------------------------------

void TFF_FISCAL::excluiTodasEntradas()
{
    if (!dialogs().confirm(QStringLiteral("Deseja realmente eliminar todos os registros de Entrada do período ?")))
        return;
    try {
        rl::excluiDocumentosListados(*DM, rl::Lado::Entrada, DM->FS_Entrada);
    } catch (const RecordConflict &e) {
        // None was deleted and the list was read again.
        dialogs().message(MessageKind::Error, e.message());
    }
    Atualiza_E();
}

void TFF_FISCAL::excluiTodasSaidas()
{
    if (!dialogs().confirm(QStringLiteral("Deseja realmente eliminar todos os registros de Saida do período ?")))
        return;
    try {
        rl::excluiDocumentosListados(*DM, rl::Lado::Saida, DM->FS_Saida);
    } catch (const RecordConflict &e) {
        // None was deleted and the list was read again.
        dialogs().message(MessageKind::Error, e.message());
    }
    Atualiza_S();
}

void TFF_FISCAL::excluiInventario()
{
    if (!dialogs().confirm(QStringLiteral("Deseja realmente eliminar todos os registros de Inventario deste ano ?")))
        return;
    Dataset *inv = DM->FS_Inventario;
    kx::data::reabre(inv, {QStringLiteral("SELECT * FROM F_Inventario\nWhere F_Inventario.cod_emp = :emp\n"
                                          "AND F_Inventario.Ano = :vanoc"),
                           {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
                            {QStringLiteral("vanoc"), kx::fiscal::dataDoTexto(edtDataf->text()).year()}}});
    excluiTudoOuNada(inv, QStringLiteral("EXCLUI_INVENTARIO"), [inv] {
        while (!inv->isEmpty()) {
            inv->first();
            inv->remove();
        }
    });
}

void TFF_FISCAL::excluiProdutos()
{
    if (!dialogs().confirm(QStringLiteral("Deseja realmente eliminar todos os registros dos Produtos cadastrados ?")))
        return;
    Dataset *p = DM->FS_Produto;
    kx::data::reabre(p, {QStringLiteral("SELECT * FROM F_Produto\nwhere cod_emp = :emp"),
                         {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
    excluiTudoOuNada(p, QStringLiteral("EXCLUI_PRODUTOS"), [p] {
        while (!p->isEmpty()) {
            p->first();
            p->remove();
        }
    });
}

void TFF_FISCAL::excluiAidfDuplicadas()
{
    if (!dialogs().confirm(QStringLiteral("Deseja realmente eliminar todos os registros de AIDF Duplicados ?")))
        return;
    Dataset *a = DM->FS_Aidf;
    excluiTudoOuNada(a, QStringLiteral("EXCLUI_AIDF"), [a] {
        a->first();
        QString especie, serie;
        bool primeiro = true;
        while (!a->eof()) {
            const QString e = a->field(QStringLiteral("ESPECIE"))->asString();
            const QString s = a->field(QStringLiteral("SERIE"))->asString();
            if (!primeiro && e == especie && s == serie) {
                a->remove();
                continue;
            }
            primeiro = false;
            especie = e;
            serie = s;
            a->next();
        }
    });
    preencheSeries();
}

void TFF_FISCAL::verificaDiferenca()
{
    const QStringList linhas =
        rl::verificaDocumentos(*DM, DM->FS_Entrada, DM->FS_Saida, empresa(QStringLiteral("MIPI")) == QLatin1String("S"),
                               variavel(QStringLiteral("FISCAL_ST_IMP")) == QLatin1String("S"));
    for (const QString &l : linhas)
        memVerifica->appendPlainText(l);
    if (!linhas.isEmpty()) {
        memVerifica->setVisible(true);
        memVerifica->setFocus();
    }
    Atualiza_E();
    Atualiza_S();
}

void TFF_FISCAL::totalBaseIcms()
{
    Dataset *itens = DM->FS_Saida_Produtos;
    double soma = 0;
    if (itens->isOpen()) {
        int coluna = -1;
        for (int i = 0; i < itens->fieldCount(); ++i)
            if (itens->fieldAt(i)->fieldName().compare(QLatin1String("BCICMS"), Qt::CaseInsensitive) == 0)
                coluna = i;
        const int n = itens->recordCount();
        for (int r = 0; r < n && coluna >= 0; ++r) {
            const double v = itens->valueAt(r, coluna).toDouble();
            if (v > 0)
                soma += v;
        }
    }
    dialogs().showMessage(FloatToStr(soma));
}

void TFF_FISCAL::mudaParaSimples()
{
    if (!dialogs().confirm(QStringLiteral("Confirma mudança de lançamentos para imposto SIMPLES ?")))
        return;
    rl::marcaSimples(*DM, DM->FS_Saida);
}

void TFF_FISCAL::RadioGroup8Click()
{
    dataIni = rl::inicioDecendio(kx::clock::today(), RadioGroup8->itemIndex());
    edtDatai->setText(dataIni.toString(QStringLiteral("dd/MM/yyyy")));
    edtDatai->setFocus();
}

// --- keys of the item edits, the save edit, the search and the report -------------

bool TFF_FISCAL::teclaItem(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (tipo == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && watched == edtSalvar) {
            btnSal->click();
            return true;
        }
        if (enter && watched == edtPes) {
            pesquisa();
            return true;
        }
        if (tecla == Qt::Key_Escape && watched == memVerifica) {
            memVerifica->setVisible(false);
            return true;
        }
        if (enter && (watched == DBEdit10 || watched == DBEdit6)) {
            Dataset *itens = watched == DBEdit10 ? DM->FS_Entrada_Produtos : DM->FS_Saida_Produtos;
            if (itens->hasCurrentRow() && DM->FS_Produto->isOpen() && DM->FS_Produto->hasCurrentRow()) {
                if (itens->state() == Dataset::State::Browse)
                    itens->edit();
                itens->setValue(QStringLiteral("AL_ICMS"), DM->FS_Produto->value(QStringLiteral("AL_ICMS")));
            }
        }
        return false;
    }
    // The covering document's issue date takes its mask when entered; left
    // empty, it loses it again so that nothing is stored.
    if (watched == edt_emissao_ac) {
        if ((tipo == QEvent::FocusIn || tipo == QEvent::MouseButtonPress) && edt_emissao_ac->inputMask().isEmpty())
            edt_emissao_ac->setInputMask(QStringLiteral("99/99/9999;_"));
        else if (tipo == QEvent::FocusOut && edt_emissao_ac->text() == QLatin1String("//"))
            edt_emissao_ac->setInputMask(QString());
        return false;
    }
    if (tipo == QEvent::FocusOut && isVisible()) {
        if (watched == DBEdit2 || watched == DBEdit1 || watched == DBEdit5)
            produtoEscolhido = QStringLiteral("N");
        else if (watched == DBEdit12)
            volta(edtProde);
        else if (watched == DBEdit8)
            volta(edtProds);
    }
    return false;
}

// --- fixed assets of the entry --------------------------------------------------------

void TFF_FISCAL::btnIncBemClick()
{
    Dataset *e = DM->FS_Entrada;
    Dataset *bens = DM->FS_Entrada_Bem;
    if (!bens->isOpen() || !e->hasCurrentRow() || e->value(QStringLiteral("ID_ENTRADA")).isNull()) {
        dialogs().showMessage(rl::MsgNfObrigatorio);
        return;
    }
    const QDate aquisicao = rl::dataDoDia(edtDiaEnt->text(), edtDatal->text());
    PageControlBem->setCurrentIndex(1);
    TabBemEdicao->setEnabled(true);
    TabBemLista->setEnabled(false);
    bens->append();
    bens->setValue(QStringLiteral("COD_BEM"),
                   rl::codigoBem(edtDiaEnt->text(), edtDatal->text(), bens->value(QStringLiteral("ORDEM")).toInt()));
    if (!aquisicao.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1/%2' não é uma data válida")
                                                  .arg(edtDiaEnt->text().trimmed(), edtDatal->text()));
        return;
    }
    bens->setValue(QStringLiteral("DATA_AQUISICAO"), rl::dataHora(aquisicao));
    double v = 0;
    if (TryStrToFloat(edtValorc->text(), v))
        bens->setValue(QStringLiteral("VALOR_AQUISICAO"), v);
    double icms = 0;
    if (!edtICMS->text().trimmed().isEmpty() && TryStrToFloat(edtICMS->text(), icms) && icms > 0)
        bens->setValue(QStringLiteral("VALOR_CREDITO"), icms);
    bens->setValue(QStringLiteral("ID_ENTRADA"), e->value(QStringLiteral("ID_ENTRADA")));
    memDescBem->setFocus();
}

void TFF_FISCAL::btnAltBemClick()
{
    Dataset *bens = DM->FS_Entrada_Bem;
    if (!bens->isOpen() || !bens->hasCurrentRow())
        return;
    PageControlBem->setCurrentIndex(1);
    TabBemEdicao->setEnabled(true);
    TabBemLista->setEnabled(false);
    bens->edit();
    memDescBem->setFocus();
}

void TFF_FISCAL::btnExcBemClick()
{
    Dataset *bens = DM->FS_Entrada_Bem;
    if (!bens->isOpen() || !bens->hasCurrentRow() || !dialogs().confirm(rl::MsgEliminaCorrente))
        return;
    bens->remove();
    DM->Tran_Main->commitRetaining();
}

void TFF_FISCAL::btnSalBemClick()
{
    try {
        rl::salvaBem(*DM, DM->FS_Entrada_Bem);
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, rl::MsgErroGravacao);
        return;
    }
    PageControlBem->setCurrentIndex(0);
    TabBemLista->setEnabled(true);
    TabBemEdicao->setEnabled(false);
}

void TFF_FISCAL::btnCanBemClick()
{
    DM->FS_Entrada_Bem->cancel();
    PageControlBem->setCurrentIndex(0);
    TabBemLista->setEnabled(true);
    TabBemEdicao->setEnabled(false);
}
