#include "registers/TU_Caf.h"
#include "registers/TU_Cbo.h"
#include "registers/TU_Faltasi.h"
#include "registers/TU_Natuj.h"
#include "registers/TU_TAXADEP.h"
#include "registers/TU_Agente_Causador.h"
#include "registers/TabelasCodigoModulo.h"
#include "registers/TU_Horario.h"
#include "registers/TU_Gri.h"
#include "common/DateRoutines.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using kx::ui::Button;

namespace {

class CodeTables : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec("insert into T_CBO (COD_CBO, DESCRICAO) values ('2522-10', 'CONTADOR')");
        exec("insert into T_CBO (COD_CBO, DESCRICAO) values ('4110-10', 'ASSISTENTE ADMINISTRATIVO')");
        exec("insert into T_CBO (COD_CBO, DESCRICAO) values ('7102-05', 'MESTRE DE OBRAS')");
    }
    // The codes of the dataset's rows, in its order.
    static QStringList codigos(Dataset *ds, const QString &campo)
    {
        QStringList r;
        const int n = ds->recordCount();
        const int fi = ds->fieldCount();
        int col = -1;
        for (int i = 0; i < fi; ++i)
            if (ds->fieldAt(i)->fieldName() == campo)
                col = i;
        for (int i = 0; i < n; ++i)
            r << ds->valueAt(i, col).toString().trimmed();
        return r;
    }
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(CodeTables, CboConformeOTag)
{
    struct Caso
    {
        int tag;
        int ordem; // choice on the form, -1 untouched
        QStringList vistos;
        bool abertoDepois;
    };
    const QList<Caso> casos = {
        {0, -1, {"4110-10", "2522-10", "7102-05"}, false},
        {1, -1, {"4110-10", "2522-10", "7102-05"}, true},
        {1, 1, {"2522-10", "4110-10", "7102-05"}, true},
        {2, -1, {"7102-05"}, true},
    };
    for (const Caso &c : casos) {
        // The caller's own selection, as the job-title search leaves it.
        dm->TS_Cbo->close();
        dm->TS_Cbo->setSelectSql("select * from T_CBO where DESCRICAO containing :t");
        dm->TS_Cbo->setParam("t", "OBRAS");
        dm->TS_Cbo->open();
        QStringList vistos;
        dialogos.form("TTF_Cbo", [&](QDialog *d) {
            auto *f = qobject_cast<TTF_Cbo *>(d);
            if (c.ordem >= 0) {
                f->RadioGroup1->setCurrentIndex(c.ordem);
                f->RadioGroup1Click();
            }
            vistos = codigos(dm->TS_Cbo, "COD_CBO");
            EXPECT_EQ(f->DBGrid1->model()->rowCount(), c.vistos.size()) << c.tag;
            // Enter on a row closes the form with that row chosen.
            dm->TS_Cbo->last();
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        });
        TTF_Cbo form;
        form.setTag(c.tag);
        EXPECT_EQ(form.showModal(), QDialog::Accepted) << c.tag;
        EXPECT_EQ(vistos, c.vistos) << c.tag << " " << c.ordem;
        EXPECT_EQ(dm->TS_Cbo->isOpen(), c.abertoDepois) << c.tag;
        if (c.abertoDepois)
            EXPECT_EQ(dm->TS_Cbo->value("COD_CBO").toString(), c.vistos.last()) << c.tag;
    }
}

// A chooser shows ten rows, has Escolher and Fechar, and closes by Enter, a
// double click or Escolher on the row chosen, or by Esc or Fechar.
TEST_F(CodeTables, EscolhaMostraDezLinhasEFechaPorTeclaOuBotao)
{
    for (int i = 1; i <= 12; ++i)
        exec(QStringLiteral("insert into T_GRI (COD_GRI, DESCRICAO) values (%1, 'GRAU %1')").arg(i));
    const struct
    {
        const char *como;
        int resultado;
    } casos[] = {{"Enter", QDialog::Accepted},    {"duplo clique", QDialog::Accepted}, {"Escolher", QDialog::Accepted},
                 {"Esc", QDialog::Rejected},      {"Fechar", QDialog::Rejected}};
    for (const auto &c : casos) {
        const QString como = QLatin1String(c.como);
        dm->TS_Gri->close();
        dialogos.form("TTF_Gri", [&](QDialog *d) {
            auto *f = qobject_cast<TTF_Gri *>(d);
            ASSERT_TRUE(f->btnEscolher && f->btnFechar) << c.como;
            EXPECT_TRUE(f->btnEscolher->isVisible() && f->btnFechar->isVisible());
            const int linha = f->DBGrid1->verticalHeader()->defaultSectionSize();
            EXPECT_GE(f->DBGrid1->viewport()->height(), 10 * linha) << "ten rows in view";
            EXPECT_LE(d->height(), 768);
            EXPECT_LE(d->width(), 1366);
            EXPECT_GE(f->DBGrid1->viewport()->width(), f->DBGrid1->horizontalHeader()->length()) << "every column in view";
            ASSERT_TRUE(dm->TS_Gri->locate("COD_GRI", 7));
            if (como == QLatin1String("Enter"))
                QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            else if (como == QLatin1String("Esc"))
                QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
            else if (como == QLatin1String("Escolher"))
                f->btnEscolher->click();
            else if (como == QLatin1String("Fechar"))
                f->btnFechar->click();
            else
                emit f->DBGrid1->doubleClicked(f->DBGrid1->currentIndex());
            EXPECT_FALSE(d->isVisible()) << c.como;
        });
        TTF_Gri form;
        EXPECT_EQ(form.showModal(), c.resultado) << c.como;
        if (c.resultado == QDialog::Accepted)
            EXPECT_EQ(dm->TS_Gri->value("COD_GRI").toInt(), 7) << c.como;
    }
}

// "+" starts the new row on its code, and a refusal names the column as the
// grid shows it.
TEST_F(CodeTables, IncluirComecaNoCodigoEAMensagemUsaALegenda)
{
    dialogos.form("TTF_Gri", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Gri *>(d);
        f->nbInsert->click();
        ASSERT_EQ(dm->TS_Gri->state(), Dataset::State::Insert);
        const QModelIndex i = f->DBGrid1->currentIndex();
        ASSERT_TRUE(i.isValid());
        EXPECT_EQ(f->DBGrid1->horizontalHeader()->visualIndex(i.column()), 0);
        EXPECT_EQ(i.column(), f->DBGrid1->datasetModel()->columnOfField("COD_GRI"));
        auto *m = f->DBGrid1->datasetModel();
        EXPECT_TRUE(m->setData(m->index(i.row(), m->columnOfField("DESCRICAO")), QStringLiteral("SEM CODIGO")));
        dialogos.answer(Button::Ok);
        f->nbPost->click();
        ASSERT_FALSE(dialogos.shown().isEmpty());
        const QString msg = dialogos.shown().last().text;
        EXPECT_FALSE(msg.contains(QStringLiteral("COD_GRI"))) << msg.toStdString();
        EXPECT_TRUE(msg.contains(QStringLiteral("Código"))) << msg.toStdString();
        f->nbCancel->click();
        f->btnFechar->click();
    });
    TTF_Gri form;
    form.showModal();
}

TEST_F(CodeTables, GradeEditadaNoLugarGravaAoFechar)
{
    dialogos.form("TTF_Cbo", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Cbo *>(d);
        ASSERT_TRUE(dm->TS_Cbo->locate("COD_CBO", "2522-10"));
        auto *m = f->DBGrid1->datasetModel();
        const int col = m->columnOfField("DESCRICAO");
        ASSERT_GE(col, 0);
        EXPECT_EQ(m->headerData(m->columnOfField("COD_CBO"), Qt::Horizontal).toString(), QStringLiteral("CBO"));
        EXPECT_TRUE(m->flags(m->index(dm->TS_Cbo->recNo() - 1, col)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->setData(m->index(dm->TS_Cbo->recNo() - 1, col), QStringLiteral("CONTADOR GERAL")));
        EXPECT_EQ(dm->TS_Cbo->state(), Dataset::State::Edit);
        f->accept();
    });
    TTF_Cbo form;
    form.showModal();
    onlyCommitted();
    EXPECT_EQ(scalar("select DESCRICAO from T_CBO where COD_CBO = '2522-10'").toString(),
              QStringLiteral("CONTADOR GERAL"));
}

TEST_F(CodeTables, CausaDeAfastamentoSoEditaDepoisDoNavegador)
{
    exec("insert into T_CAF (COD_CAF, DESCRICAO, CDR_FGTS) values ('J', 'DISPENSA SEM JUSTA CAUSA', 'J1')");
    dialogos.form("TTF_Caf", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Caf *>(d);
        auto *m = f->DBGrid1->datasetModel();
        EXPECT_EQ(f->Label1->text(), QStringLiteral("Escolha a Causa de Afastamento e tecle ENTER"));
        EXPECT_LT(m->columnOfField("CDR_FGTS"), 0); // not shown
        const QModelIndex i = m->index(0, m->columnOfField("DESCRICAO"));
        EXPECT_FALSE(m->flags(i) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->setData(i, QStringLiteral("X")));
        f->nbFirst->click();
        EXPECT_TRUE(m->flags(i) & Qt::ItemIsEditable);
        f->accept();
    });
    TTF_Caf form;
    form.showModal();
}

TEST_F(CodeTables, LinhaRecusadaFicaEmEdicaoENadaSePerde)
{
    dialogos.form("TTF_Cbo", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Cbo *>(d);
        auto *m = f->DBGrid1->datasetModel();
        Dataset *ds = dm->TS_Cbo;
        f->nbInsert->click();
        ASSERT_EQ(ds->state(), Dataset::State::Insert);
        const int linha = ds->recNo() - 1;
        EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField("DESCRICAO")), QStringLiteral("PERITO CONTADOR")));
        // No code: the navigator's post is refused and the row stays as typed.
        dialogos.answer(Button::Ok);
        f->nbPost->click();
        EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(ds->state(), Dataset::State::Insert);
        // Nor can the form be closed on it.
        dialogos.answer(Button::Ok);
        d->accept();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ds->value("DESCRICAO").toString(), QStringLiteral("PERITO CONTADOR"));
        // Corrected, it goes in when the form closes.
        EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField("COD_CBO")), QStringLiteral("2522-05")));
        d->accept();
        EXPECT_FALSE(d->isVisible());
    });
    TTF_Cbo form;
    form.setTag(1);
    form.showModal();
    onlyCommitted();
    EXPECT_EQ(scalar("select DESCRICAO from T_CBO where COD_CBO = '2522-05'").toString(), QStringLiteral("PERITO CONTADOR"));
}

TEST_F(CodeTables, CancelarInclusaoNaoGravaNada)
{
    dialogos.form("TTF_Cbo", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Cbo *>(d);
        auto *m = f->DBGrid1->datasetModel();
        Dataset *ds = dm->TS_Cbo;
        ds->setRecNo(2);
        f->nbInsert->click();
        const int linha = ds->recNo() - 1;
        EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField("COD_CBO")), QStringLiteral("9999-99")));
        f->nbCancel->click();
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        EXPECT_EQ(m->rowCount(), 3);
        d->accept();
    });
    TTF_Cbo form;
    form.showModal();
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from T_CBO").toInt(), 3);
}

TEST_F(CodeTables, CausaDeAfastamentoMostraOMotivoDoESocial)
{
    exec("insert into T_MOTIVOS_DESL (COD_MOTDESL, DESCRICAO) values ('02', 'Rescisão sem justa causa')");
    exec("insert into T_CAF (COD_CAF, DESCRICAO, MOT_DESL) values ('J', 'DISPENSA SEM JUSTA CAUSA', '02')");
    exec("insert into T_CAF (COD_CAF, DESCRICAO) values ('P2', 'LICENÇA')");
    dm->TS_MOTIVOS_DESL->close();
    dialogos.form("TTF_Caf", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Caf *>(d);
        auto *m = f->DBGrid1->datasetModel();
        const int col = m->columnOfField("DESCR_MOTDESL");
        ASSERT_GE(col, 0);
        EXPECT_EQ(m->headerData(col, Qt::Horizontal).toString(), QStringLiteral("Descrição Mot. Deslig. E-Social"));
        ASSERT_EQ(dm->TS_Caf->recordCount(), 2);
        QMap<QString, QString> vistos;
        for (int r = 0; r < m->rowCount(); ++r)
            vistos[m->data(m->index(r, m->columnOfField("COD_CAF"))).toString().trimmed()] =
                m->data(m->index(r, col)).toString().trimmed();
        EXPECT_EQ(vistos, (QMap<QString, QString>{{"J", QStringLiteral("Rescisão sem justa causa")}, {"P2", QString()}}));
        d->accept();
    });
    TTF_Caf form;
    form.showModal();
}

TEST_F(CodeTables, TaxaENaturezaFechamOuMantemConformeOTag)
{
    exec("insert into T_TAXADEP (DESCRICAO, TAXA) values ('VEICULOS', 20)");
    exec("insert into T_NATUJ (COD_NATUJ, DESCRICAO) values ('206-2', 'SOCIEDADE EMPRESÁRIA LIMITADA')");
    for (int tag : {0, 1}) {
        dm->TS_TaxaDep->close();
        dm->TS_TaxaDep->setSelectSql("select * from T_TAXADEP");
        dm->TS_TaxaDep->open();
        dialogos.form("TTF_TAXADEP", [](QDialog *d) { qobject_cast<QDialog *>(d)->accept(); });
        TTF_TAXADEP taxa;
        taxa.setTag(tag);
        taxa.showModal();
        EXPECT_EQ(dm->TS_TaxaDep->isOpen(), tag != 0) << tag;

        int linhas = -1;
        dialogos.form("TTF_Natuj", [&](QDialog *d) {
            linhas = dm->TS_Natuj->recordCount();
            d->accept();
        });
        TTF_Natuj natuj;
        natuj.setTag(tag);
        natuj.showModal();
        EXPECT_EQ(linhas, 1);
        EXPECT_EQ(dm->TS_Natuj->isOpen(), tag != 0) << tag;
    }
}

TEST_F(CodeTables, FeriasPorFaltasSomenteLeitura)
{
    exec("insert into T_FALTASI (FAI, FAS, DI12) values (0, 5, 30)");
    dialogos.form("TTF_Faltasi", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Faltasi *>(d);
        auto *m = f->DBGrid1->datasetModel();
        EXPECT_EQ(f->nbInsert, nullptr);
        EXPECT_EQ(m->headerData(m->columnOfField("DI12"), Qt::Horizontal).toString(), QStringLiteral("12/12"));
        EXPECT_FALSE(m->setData(m->index(0, m->columnOfField("DI12")), 24));
        QTest::keyClick(f->DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        if (d->isVisible())
            d->accept();
    });
    TTF_Faltasi form;
    form.showModal();
    EXPECT_EQ(scalar("select DI12 from T_FALTASI").toInt(), 30);
}

TEST_F(CodeTables, AgenteCausadorComOCodigoNaPrimeiraColuna)
{
    exec("insert into T_AGENTE_CAUSADOR (COD_AGECAU, DESCRICAO) values ('302010100', 'MAQUINA')");
    dialogos.form("TTF_Agente_Causador", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Agente_Causador *>(d);
        QHeaderView *h = f->DBGrid1->horizontalHeader();
        const int logico = h->logicalIndex(0);
        EXPECT_EQ(f->DBGrid1->datasetModel()->fieldForColumn(logico)->fieldName(), QStringLiteral("COD_AGECAU"));
        d->accept();
    });
    TTF_Agente_Causador form;
    form.showModal();
}

// The eSocial tables the health-and-safety and leave records look their
// codes up in: each opens from the module registry, code first, and keeps
// the row typed in its grid once it closes.
TEST_F(CodeTables, TabelasDoESocialAbremPeloRegistroEGravamAoFechar)
{
    struct Caso
    {
        const char *chave, *titulo, *tabela, *codigo, *tituloCodigo, *valor;
    };
    const Caso casos[] = {
        {"TTF_Codigo_Acidente", "Tipo de Acidente de Trabalho", "T_CODIGO_ACIDENTE", "COD_CODACI", "Cod.Acidente", "4"},
        {"TTF_Parte_Corpo", "Parte do Corpo Atingida", "T_PARTE_CORPO", "COD_PARCOR", "Cod.Parte Corpo", "753030000"},
        {"TTF_Natureza_Lesao", "Natureza da Lesão", "T_NATUREZA_LESAO", "COD_NATLES", "Cod.Nat.Lesão", "702000000"},
        {"TTF_Motivos_Afast", "Motivos de Afastamento", "T_MOTIVOS_AFAST", "COD_MOTAFA", "Cod.Motiv.Afast.", "03"},
        {"TTF_Fatores_Risco", "Agentes Nocivos e Atividades - Aposentadoria Especial", "T_FATORES_RISCO",
         "COD_FATRIS", "Cod.Ag.Nocivo", "01.01.001"},
        {"TTF_Proced_Diag", "Tabela 27 - Procedimentos Diagnósticos", "T_PROCED_DIAG", "COD_PROCDIAG", "Cod.Proced.",
         "0295"},
    };
    kx::registers::registraTabelasCodigo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        bool visto = false;
        dialogos.form(QLatin1String(c.chave), [&](QDialog *d) {
            visto = true;
            auto *f = qobject_cast<kx::registers::TabelaCodigoForm *>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titulo));
            auto *m = f->DBGrid1->datasetModel();
            const int logico = f->DBGrid1->horizontalHeader()->logicalIndex(0);
            EXPECT_EQ(m->fieldForColumn(logico)->fieldName(), QLatin1String(c.codigo));
            EXPECT_EQ(m->headerData(logico, Qt::Horizontal).toString(), QString::fromUtf8(c.tituloCodigo));
            f->nbInsert->click();
            const int linha = f->tabela()->recNo() - 1;
            EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField(QLatin1String(c.codigo))), QLatin1String(c.valor)));
            EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField("DESCRICAO")), QStringLiteral("INCLUIDO")));
            d->accept();
        });
        EXPECT_TRUE(kx::ui::ModuleRegistry::abreSeRegistrado(QLatin1String(c.chave), nullptr, 0));
        EXPECT_TRUE(visto);
        onlyCommitted();
        EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from %1 where %2 = '%3'")
                             .arg(QLatin1String(c.tabela), QLatin1String(c.codigo), QLatin1String(c.valor)))
                      .toString(),
                  QStringLiteral("INCLUIDO"));
    }
}

TEST(HorarioDuracao, MinutosEntreDuasHorasDoDia)
{
    EXPECT_EQ(kx::registers::minutosDoDia("08:00", "17:48"), 588);
    EXPECT_EQ(kx::registers::minutosDoDia("22:00", "06:00"), 480) << "a night shift runs through midnight";
    EXPECT_EQ(kx::registers::minutosDoDia("23:30", "00:15"), 45);
    EXPECT_EQ(kx::registers::minutosDoDia("08:00", "08:00"), 0);
    EXPECT_EQ(kx::registers::minutosDoDia("12:00", "13:00"), 60);
    EXPECT_EQ(kx::registers::minutosDoDia("  :  ", "17:48"), std::nullopt);
    EXPECT_EQ(kx::registers::minutosDoDia("08:00", ""), std::nullopt);
    EXPECT_THROW(kx::registers::minutosDoDia("25:00", "17:00"), EConvertError);
}

// The schedules' grid works the durations out as the user leaves a column
// and the form saves on closing; a time that is none is refused and keeps
// the former duration.
TEST_F(CodeTables, HorariosCalculamADuracaoAoSairDaColunaESalvamAoFechar)
{
    exec("insert into P_HORARIO (LETRA, HENT, HSAI, DURJORNADA, PERHORFLEXIVEL, TPINTERV) "
         "values ('A', '07:00', '16:00', 540, 'N', '2')");
    kx::registers::registraTabelasCodigo();
    dialogos.form("TTF_Horario", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_Horario *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Horários de Trabalho"));
        auto *m = f->DBGrid1->datasetModel();
        Dataset *ds = f->tabela();
        auto celula = [&](const char *campo) { return m->index(ds->recNo() - 1, m->columnOfField(QLatin1String(campo))); };
        f->DBGrid1->setCurrentIndex(celula("HSAI"));
        EXPECT_TRUE(m->setData(celula("HSAI"), QStringLiteral("17:48")));
        EXPECT_TRUE(m->setData(celula("HENT"), QStringLiteral("08:00")));
        EXPECT_TRUE(m->setData(celula("IENT"), QStringLiteral("12:00")));
        EXPECT_TRUE(m->setData(celula("ISAI"), QStringLiteral("13:00")));
        f->DBGrid1->setCurrentIndex(celula("DURJORNADA"));
        EXPECT_EQ(ds->field("DURJORNADA")->asInteger(), 588);
        EXPECT_EQ(ds->field("DURINTERV")->asInteger(), 60);

        EXPECT_TRUE(m->setData(celula("HSAI"), QStringLiteral("25:00")));
        dialogos.answer(Button::Ok);
        f->DBGrid1->setCurrentIndex(celula("HSAI"));
        ASSERT_FALSE(dialogos.shown().isEmpty());
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'25:00' não é uma hora válida"));
        EXPECT_EQ(ds->field("DURJORNADA")->asInteger(), 588);
        EXPECT_TRUE(m->setData(celula("HSAI"), QStringLiteral("06:00")));
        EXPECT_TRUE(m->setData(celula("HENT"), QStringLiteral("22:00")));
        f->DBGrid1->setCurrentIndex(celula("LETRA"));

        // the interval type is chosen from its list and stored by its code
        QAbstractItemDelegate *lista = f->DBGrid1->itemDelegateForColumn(celula("TPINTERV").column());
        ASSERT_NE(lista, nullptr);
        QWidget *editor = lista->createEditor(f->DBGrid1->viewport(), {}, celula("TPINTERV"));
        auto *box = qobject_cast<QComboBox *>(editor);
        ASSERT_NE(box, nullptr);
        lista->setEditorData(box, celula("TPINTERV"));
        EXPECT_EQ(box->currentText(), QStringLiteral("2-Variável"));
        box->setCurrentIndex(box->findText(QStringLiteral("1-Fixo")));
        lista->setModelData(box, m, celula("TPINTERV"));
        EXPECT_EQ(ds->field("TPINTERV")->asString(), QStringLiteral("1"));
        box->setCurrentIndex(box->findText(QStringLiteral("2-Variável")));
        lista->setModelData(box, m, celula("TPINTERV"));
        delete editor;
        EXPECT_EQ(ds->field("TPINTERV")->asString(), QStringLiteral("2"));

        // closing with the row still being edited keeps the edit
        ds->edit();
        ds->setValue(QStringLiteral("SENT"), QStringLiteral("07:30"));
        d->accept();
    });
    EXPECT_TRUE(kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TTF_Horario"), nullptr, 0));
    onlyCommitted();
    EXPECT_EQ(scalar("select HENT || '-' || HSAI || '/' || DURJORNADA || '/' || DURINTERV || '/' || TPINTERV || '/' || SENT "
                     "from P_HORARIO where LETRA = 'A'")
                  .toString(),
              QStringLiteral("22:00-06:00/480/60/2/07:30"));
}

} // namespace

namespace {

// Another desk works on the same code table at the same time.
class CodeTablesBetweenDesks : public CodeTables
{
protected:
    void SetUp() override
    {
        CodeTables::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
    }
};

} // namespace

// A code the other desk has just added, or a description it has just changed,
// is not overwritten: this desk's row is refused with a message and stays on
// screen as typed; the other desk's row stands.
TEST_F(CodeTablesBetweenDesks, ACodeOrDescriptionTheOtherDeskSavedStands)
{
    struct Caso { const char *nome; bool novo; const char *aviso; };
    for (const Caso c : {Caso{"mesmo código incluído", true, "2522-05"},
                         Caso{"mesma descrição alterada", false, "alterado por outro usuário"}}) {
        SCOPED_TRACE(c.nome);
        exec("delete from T_CBO where COD_CBO = '2522-05'");
        dm->Tran_Main->commitRetaining();
        int mensagens = 0;
        dialogos.form("TTF_Cbo", [&](QDialog *d) {
            auto *f = qobject_cast<TTF_Cbo *>(d);
            auto *m = f->DBGrid1->datasetModel();
            Dataset *ds = dm->TS_Cbo;
            if (c.novo) {
                f->nbInsert->click();
                const int linha = ds->recNo() - 1;
                ASSERT_TRUE(m->setData(m->index(linha, m->columnOfField("COD_CBO")), QStringLiteral("2522-05")));
                ASSERT_TRUE(m->setData(m->index(linha, m->columnOfField("DESCRICAO")), QStringLiteral("PERITO")));
                execElsewhere("insert into T_CBO (COD_CBO, DESCRICAO) values ('2522-05', 'PERITO CONTADOR')");
            } else {
                ASSERT_TRUE(ds->locate("COD_CBO", "2522-10"));
                execElsewhere("update T_CBO set DESCRICAO = 'CONTADOR GERAL' where COD_CBO = '2522-10'");
                ASSERT_TRUE(m->setData(m->index(ds->recNo() - 1, m->columnOfField("DESCRICAO")),
                                       QStringLiteral("CONTADOR CHEFE")));
            }
            dialogos.answer(Button::Ok);
            const int antes = int(dialogos.shown().size());
            d->accept();
            mensagens = int(dialogos.shown().size()) - antes;
            EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
            EXPECT_TRUE(dialogos.shown().last().text.contains(QString::fromUtf8(c.aviso)))
                << dialogos.shown().last().text.toStdString();
            EXPECT_TRUE(d->isVisible());
            EXPECT_NE(ds->state(), Dataset::State::Browse);
            ds->cancel();
            d->accept();
        });
        TTF_Cbo form;
        form.setTag(1);
        form.showModal();
        EXPECT_EQ(mensagens, 1);
        if (c.novo)
            EXPECT_EQ(committed("select DESCRICAO from T_CBO where COD_CBO = '2522-05'").toString(),
                      QStringLiteral("PERITO CONTADOR"));
        else
            EXPECT_EQ(committed("select DESCRICAO from T_CBO where COD_CBO = '2522-10'").toString(),
                      QStringLiteral("CONTADOR GERAL"));
    }
}
