#include "fiscal/FU_Aidf.h"
#include "fiscal/FU_FormaPag.h"
#include "fiscal/FU_Natu.h"
#include "fiscal/FU_Sitr.h"
#include "fiscal/FU_Situ.h"
#include "fiscal/TU_Aidf.h"
#include "fiscal/TU_Cfop.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;

namespace {

class Registros : public FiscalTest
{
protected:
    // Shows the form modally; acao runs inside its event loop, where the
    // questions it asks get the answers given.
    template <class F>
    void mostra(const char *classe, int tag, const std::function<void(F *)> &acao, const QList<Button> &respostas = {})
    {
        dialogos.form(QString::fromLatin1(classe), [&](QDialog *d) {
            auto *f = qobject_cast<F *>(d);
            ASSERT_NE(f, nullptr);
            acao(f);
            if (f->isVisible())
                f->accept();
        });
        for (Button b : respostas)
            dialogos.answer(b);
        F form;
        form.setTag(tag);
        form.showModal();
    }

    static bool escreve(kx::ui::DataGrid *grade, int linha, const QString &campo, const QVariant &valor)
    {
        auto *m = grade->datasetModel();
        return m->setData(m->index(linha, m->columnOfField(campo)), valor);
    }

    // Which of the register's buttons are enabled, as a word per button.
    static QString ligados(kx::registers::FormRegistro *f)
    {
        QStringList r;
        const std::pair<const char *, QPushButton *> botoes[] = {
            {"Nov", f->btnNov}, {"Edi", f->btnEdi}, {"Exc", f->btnExc}, {"Can", f->btnCan}, {"Sal", f->btnSal},
            {"Pri", f->btnPri}, {"Ant", f->btnAnt}, {"Pro", f->btnPro}, {"Ult", f->btnUlt}, {"Fec", f->btnFec}};
        for (const auto &[nome, b] : botoes)
            if (b && !b->isHidden() && b->isEnabled())
                r << QString::fromLatin1(nome);
        return r.join(' ');
    }
};

TEST_F(Registros, FormasDePagamentoGravadasAoFechar)
{
    exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO, QTDPARCELAS) values (1, 'A VISTA', 1)");
    dm->FS_FormaPag->setSelectSql("SELECT * FROM F_FormaPag ORDER BY cod_ForPag");
    dm->FS_FormaPag->open();
    mostra<TFF_FormaPag>("TFF_FormaPag", 0, [&](TFF_FormaPag *f) {
        auto *m = f->DBGrid1->datasetModel();
        EXPECT_EQ(m->headerData(m->columnOfField("QTDPARCELAS"), Qt::Horizontal).toString(),
                  QStringLiteral("QTD. PARCELAS"));
        EXPECT_TRUE(escreve(f->DBGrid1, 0, "DESCRICAO", QStringLiteral("À VISTA")));
        dm->FS_FormaPag->append();
        dm->FS_FormaPag->setValue("COD_FORPAG", 2);
        dm->FS_FormaPag->setValue("DESCRICAO", "30/60/90");
        dm->FS_FormaPag->setValue("QTDPARCELAS", 3);
        dm->FS_FormaPag->setValue("INTERVALODIAS", 30);
        dm->FS_FormaPag->setValue("PRIMVENC", 30);
    });
    EXPECT_TRUE(dm->FS_FormaPag->isOpen());
    onlyCommitted();
    EXPECT_EQ(scalar("select DESCRICAO from F_FORMAPAG where COD_FORPAG = 1").toString(), QStringLiteral("À VISTA"));
    EXPECT_EQ(scalar("select QTDPARCELAS from F_FORMAPAG where COD_FORPAG = 2").toInt(), 3);
}

TEST_F(Registros, FormasDePagamentoAbertasPeloFormularioQuandoNinguemAbriu)
{
    exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO) values (2, 'B')");
    exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO) values (1, 'A')");
    mostra<TFF_FormaPag>("TFF_FormaPag", 0, [&](TFF_FormaPag *f) {
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(coluna(dm->FS_FormaPag, "DESCRICAO"), QStringList({"A", "B"}));
    });
}

TEST_F(Registros, NaturezasSemeadasEEditadasFicamGravadas)
{
    mostra<TFF_Natu>("TFF_Natu", 0, [&](TFF_Natu *f) {
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 6);
        auto *m = f->DBGrid1->datasetModel();
        EXPECT_EQ(m->index(0, m->columnOfField("DESCRICAO")).data().toString(),
                  QStringLiteral("Compra de ativo imobilizado"));
        EXPECT_EQ(m->headerData(m->columnOfField("DESCRICAO"), Qt::Horizontal).toString(), QStringLiteral("  Descrição"));
        EXPECT_TRUE(escreve(f->DBGrid1, 0, "CFOP", QStringLiteral("1.551,2.551,3.551")));
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from F_NATU where COD_EMP = 7").toInt(), 6);
    EXPECT_EQ(scalar("select CFOP from F_NATU where COD_EMP = 7 and COD_NATU = 3").toString(),
              QStringLiteral("1.551,2.551,3.551"));
}

TEST_F(Registros, SituacaoDoProdutoSalvaSoComCodigo)
{
    mostra<TFF_Situ>("TFF_Situ", 0, [&](TFF_Situ *f) {
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Edi Fec"));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        QTest::keyClicks(f->edtDescricao, QStringLiteral("TRIBUTADA INTEGRALMENTE"));
        EXPECT_FALSE(f->btnSal->isEnabled());
        QTest::keyClicks(f->edtCod, QStringLiteral("000"));
        EXPECT_TRUE(f->btnSal->isEnabled());
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    // Left open for the fiscal form that opened it.
    EXPECT_TRUE(dm->TS_Situ->isOpen());
    onlyCommitted();
    EXPECT_EQ(scalar("select DESCRICAO from T_SITU where COD_SITU = '000'").toString(),
              QStringLiteral("TRIBUTADA INTEGRALMENTE"));
}

TEST_F(Registros, SituacaoTributariaExcluiAUltimaEFicaSoNovo)
{
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
    mostra<TFF_Sitr>("TFF_Sitr", 0, [&](TFF_Sitr *f) {
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Edi Exc Fec"));
        ASSERT_EQ(f->DBGrid1->model()->rowCount(), 1);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Fec"));
    }, {Button::Yes});
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from T_SITR").toInt(), 0);
}

TEST_F(Registros, SituacaoTributariaComClasseECfops)
{
    exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('1.949', 'OUTRA ENTRADA')");
    exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('5.949', 'OUTRA SAIDA')");
    dm->TS_Cfop->open();
    mostra<TFF_Sitr>("TFF_Sitr", 0, [&](TFF_Sitr *f) {
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        QTest::keyClicks(f->edtCod, QStringLiteral("ISEN"));
        QTest::keyClicks(f->edtDescricao, QStringLiteral("ISENTA"));
        f->rgOp->setItemIndex(1);
        emit f->rgOp->itemClicked(1);
        ASSERT_EQ(f->cfops.size(), 8);
        auto escolhe = [](QComboBox *c, const QString &cfop) {
            const int i = c->findText(cfop, Qt::MatchStartsWith);
            ASSERT_GE(i, 0) << cfop.toStdString();
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        escolhe(f->cfops.at(0), QStringLiteral("1.949"));
        escolhe(f->cfops.at(2), QStringLiteral("5.949"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select OP || '/' || CFED || '/' || CFSD from T_SITR where COD_SITR = 'ISEN'").toString(),
              QStringLiteral("IS/1.949/5.949"));
}

TEST_F(Registros, CfopGuardadoComOPonto)
{
    mostra<TTF_Cfop>("TTF_Cfop", 0, [&](TTF_Cfop *f) {
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        f->edtCod->setCursorPosition(0);
        QTest::keyClicks(f->edtCod, QStringLiteral("1102"));
        f->DBMemo1->setPlainText(QStringLiteral("Compra para comercialização"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select COD_CFOP from T_CFOP").toString(), QStringLiteral("1.102"));
}

TEST_F(Registros, CatalogoComTag1DeixaAGradeDoChamadorComoEstava)
{
    exec("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE) values (1, 'NF', '1')");
    exec("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE) values (2, 'NF', '2')");
    exec("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE) values (3, 'NFE', '1')");
    dm->TS_Aidf->setSelectSql("SELECT * FROM T_Aidf where especie = 'NF' ORDER BY especie,serie");
    dm->TS_Aidf->open();
    dm->TS_Aidf->last();
    mostra<TTF_Aidf>("TTF_Aidf", 1, [&](TTF_Aidf *f) {
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
        // Cancelar and Salvar on the edit tab, usable as soon as it is.
        QTest::mouseClick(f->btnEdi, Qt::LeftButton);
        EXPECT_TRUE(f->btnSal->isEnabled());
        EXPECT_TRUE(f->btnCan->isEnabled());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    ASSERT_TRUE(dm->TS_Aidf->isOpen());
    EXPECT_EQ(dm->TS_Aidf->recordCount(), 2);
    EXPECT_EQ(dm->TS_Aidf->value("COD_AIDF").toInt(), 2);
    // With Tag 0 it reads the whole catalogue and closes it afterwards.
    mostra<TTF_Aidf>("TTF_Aidf", 0, [&](TTF_Aidf *f) { EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3); });
    EXPECT_FALSE(dm->TS_Aidf->isOpen());
}

TEST_F(Registros, SerieDaEmpresaCopiadaDoCatalogo)
{
    exec("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE, DESCRICAO, COD_MODELO, TIPO_REGISTRO) "
         "values (1, 'NF', '1', 'NOTA FISCAL', '01', '50')");
    exec("insert into T_AIDF (COD_AIDF, ESPECIE, SERIE, DESCRICAO, COD_MODELO, TIPO_REGISTRO) "
         "values (2, 'NFE', '1', 'DANFE', '55', '50')");
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) values (4, 7, 'NF', '1')");
    dm->TS_Aidf->setSelectSql("SELECT * FROM T_Aidf ORDER BY especie,serie");
    dm->TS_Aidf->open();
    dm->FS_Aidf->setSelectSql("SELECT * FROM F_Aidf where cod_emp = 7 ORDER BY especie,serie");
    dm->FS_Aidf->open();
    mostra<TFF_Aidf>("TFF_Aidf", 0, [&](TFF_Aidf *f) {
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Edi Exc Fec"));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_FALSE(f->btnFec->isEnabled());
        EXPECT_FALSE(f->btnConfirma->isEnabled());
        dm->TS_Aidf->last();
        QTest::mouseClick(f->btnAcrescenta, Qt::LeftButton);
        EXPECT_FALSE(f->btnAcrescenta->isEnabled());
        EXPECT_TRUE(f->btnConfirma->isEnabled());
        QTest::keyClicks(f->edtSubSerie, QStringLiteral("A"));
        QTest::mouseClick(f->btnConfirma, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->btnFec->isEnabled());
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select ESPECIE || '/' || SERIE || '/' || SUB_SERIE || '/' || DESCRICAO || '/' || COD_MODELO "
                     "|| '/' || COD_USUARIO from F_AIDF where COD_EMP = 7 and COD_AIDF = 5").toString(),
              QStringLiteral("NFE/1/A /DANFE/55/3"));
}

// Editar works on the row the grid shows, with Fechar still on and the
// catalogue out of reach.
TEST_F(Registros, SerieEditadaEADaGrade)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) values (1, 7, 'NF', '1')");
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) values (2, 7, 'NF', '2')");
    dm->TS_Aidf->open();
    dm->FS_Aidf->setSelectSql("SELECT * FROM F_Aidf where cod_emp = 7 ORDER BY especie,serie");
    dm->FS_Aidf->open();
    dm->FS_Aidf->last();
    mostra<TFF_Aidf>("TFF_Aidf", 0, [&](TFF_Aidf *f) {
        QTest::mouseClick(f->btnEdi, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_TRUE(f->btnFec->isEnabled());
        EXPECT_FALSE(f->btnAcrescenta->isEnabled());
        EXPECT_FALSE(f->GroupBox1->isEnabled());
        EXPECT_TRUE(f->btnConfirma->isEnabled());
        QTest::keyClicks(f->edtSerieEcf, QStringLiteral("BE0123456789"));
        QTest::mouseClick(f->btnConfirma, Qt::LeftButton);
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Edi Exc Pri Ant Pro Ult Fec"));
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select COD_AIDF from F_AIDF where NUM_SERIE_ECF = 'BE0123456789'").toInt(), 2);
}

TEST_F(Registros, SerieDesistidaNaoGrava)
{
    dm->TS_Aidf->open();
    dm->FS_Aidf->setSelectSql("SELECT * FROM F_Aidf where cod_emp = 7 ORDER BY especie,serie");
    dm->FS_Aidf->open();
    mostra<TFF_Aidf>("TFF_Aidf", 0, [&](TFF_Aidf *f) {
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        QTest::mouseClick(f->btnDesiste, Qt::LeftButton);
        EXPECT_EQ(ligados(f), QStringLiteral("Nov Fec"));
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from F_AIDF").toInt(), 0);
}

// On every code-table register and the company's series: Enter in a field
// moves on and leaves the form open; Enter while the form itself has the
// focus closes it, as Fechar does.
TEST_F(Registros, EnterNoProprioFormularioFechaENoCampoSegue)
{
    dm->TS_Aidf->open();
    dm->FS_Aidf->setSelectSql("SELECT * FROM F_Aidf where cod_emp = 7 ORDER BY especie,serie");
    dm->FS_Aidf->open();
    auto confere = [](kx::registers::FormRegistro *f, QWidget *campo) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        campo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), campo);
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
        EXPECT_NE(QApplication::focusWidget(), campo) << f->objectName().toStdString();
        f->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f);
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        f->tabela()->cancel();
    };
    mostra<TTF_Cfop>("TTF_Cfop", 0, [&](TTF_Cfop *f) { confere(f, f->edtCod); });
    mostra<TFF_Sitr>("TFF_Sitr", 0, [&](TFF_Sitr *f) { confere(f, f->edtDescricao); });
    mostra<TFF_Situ>("TFF_Situ", 0, [&](TFF_Situ *f) { confere(f, f->edtCod); });
    mostra<TFF_Aidf>("TFF_Aidf", 0, [&](TFF_Aidf *f) { confere(f, f->edtSubSerie); });
    mostra<TTF_Aidf>("TTF_Aidf", 0, [&](TTF_Aidf *f) { confere(f, f->edtSerie); });
    onlyCommitted();
    EXPECT_EQ(scalar("select (select count(*) from T_CFOP) + (select count(*) from T_SITR) + "
                     "(select count(*) from T_SITU) + (select count(*) from F_AIDF) from RDB$DATABASE").toInt(), 0);
}

} // namespace
