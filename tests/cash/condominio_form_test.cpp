#include "tests/cash/condo_form_fixture.h"

// --- showing and closing ---------------------------------------------------------

// A company without bank accounts gets "CAIXA" the first time only; the
// chart stands on the account marked "RECEITA", which closing keeps as the
// company's revenue account; the month proposed is today's less 12 days.
TEST_F(CondominioFormTest, ShowingCreatesTheCashOnceAndClosingKeepsTheRevenueAccount)
{
    account(Condo, QStringLiteral("1.  .  "), QStringLiteral("RECEITAS"), QStringLiteral("    "), 1);
    account(Condo, QStringLiteral("1.01.01"), QStringLiteral("TAXAS"), QStringLiteral("0001"), 2);
    account(Condo, QStringLiteral("1.01.02"), QStringLiteral("CONDOMINIO"), QStringLiteral("0002"), 3);
    exec(QStringLiteral("update X_CAP set COD_IMP_NOTA = 'RECEITA ' where COD_EMP = 8 and COD_CONTA = '1.01.02'"));
    for (int vez = 0; vez < 2; ++vez) {
        condo(0, [&](TMF_CONDO *f) {
            EXPECT_EQ(f->edtMes->editText(), QStringLiteral("02/2024"));
            EXPECT_EQ(DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString(), QStringLiteral("1.01.02"));
            EXPECT_TRUE(f->lblContaReceita->text().startsWith(QStringLiteral("1.01.02"))) << f->lblContaReceita->text().toStdString();
            for (QPushButton *b : {f->btnNov, f->btnEdi, f->btnExc, f->btnFinanceiro})
                EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
            EXPECT_EQ(DM->XS_CON->recordCount(), 1);
        });
    }
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = 8")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = 8 and NUM_CONTA = 'CAIXA' "
                                   "and COD_BANCO = 'CAI' and NUM_AGENCIA = 'CAIX'")),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTAR from O_EMPRESA where COD_EMP = 8")).toString(),
              QStringLiteral("1.01.02"));
    EXPECT_FALSE(DM->XS_CAP->isOpen());
    EXPECT_FALSE(DM->MS_Apartamento->isOpen());
}

// The account chosen on the parameters panel is the one closing keeps.
TEST_F(CondominioFormTest, ParametersPanelChoosesTheRevenueAccount)
{
    account(Condo, QStringLiteral("1.01.01"), QStringLiteral("TAXAS"), QStringLiteral("0001"), 1);
    account(Condo, QStringLiteral("1.01.02"), QStringLiteral("MULTAS"), QStringLiteral("0002"), 2);
    condo(0, [&](TMF_CONDO *f) {
        EXPECT_FALSE(f->PanelParametros->isVisible());
        click(f->btnParametros);
        ASSERT_TRUE(f->PanelParametros->isVisible());
        EXPECT_EQ(f->PanelParametros->pos(), QPoint(0, 0));
        const int index = f->cbContaReceitaDescricao->findText(QStringLiteral("MULTAS"));
        ASSERT_GE(index, 0);
        f->cbContaReceitaDescricao->setCurrentIndex(index);
        emit f->cbContaReceitaDescricao->activated(index);
        type(f->edtTRF, QStringLiteral("3,5"));
        click(f->btnSairGravar);
        EXPECT_FALSE(f->PanelParametros->isVisible());
        EXPECT_EQ(DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString(), QStringLiteral("1.01.02"));
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTAR from O_EMPRESA where COD_EMP = 8")).toString(),
              QStringLiteral("1.01.02"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select TRF from O_EMPRESA where COD_EMP = 8")).toDouble(), 3.5);
}

// The cash form's chooser: the caller's selection is shown as it is, Enter
// in the grid closes, the caller's list stays on the unit, and closing
// stores nothing.
TEST_F(CondominioFormTest, ChooserEnterClosesOnTheUnit)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    unit(2, QStringLiteral("102"), QStringLiteral("PEDRO"));
    unit(3, QStringLiteral("201"), QStringLiteral("PAULA"));
    account(Condo, QStringLiteral("1.01.01"), QStringLiteral("TAXAS"), QStringLiteral("0001"), 1);
    kx::data::reabre(DM->MS_Apartamento, apartamentos(Condo, QStringLiteral("PA")));
    ASSERT_EQ(DM->MS_Apartamento->recordCount(), 1);
    kx::data::reabre(DM->MS_Apartamento, apartamentos(Condo, {}));
    condo(1, [&](TMF_CONDO *f) {
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 3);
        openMonth(f, QStringLiteral("02/2024"));
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 3); // never re-queried by the chooser
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(DM->MS_Orca_Mes->param(QStringLiteral("numapt")).toString(), QStringLiteral("102"));
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(f->isVisible());
    });
    ASSERT_TRUE(DM->MS_Apartamento->isOpen());
    EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString().trimmed(), QStringLiteral("102"));
    EXPECT_TRUE(DM->XS_CAP->isOpen());
    onlyCommitted();
    EXPECT_TRUE(scalar(QStringLiteral("select COD_CONTAR from O_EMPRESA where COD_EMP = 8")).isNull());
}

// "Financeiro" opens the cash form in its condominium mode, once a month is
// open; "Fração Ideal" and the "..." beside the unit's fraction open the
// fractions.
TEST_F(CondominioFormTest, OtherFormsOpenedWithTheirTags)
{
    QStringList opened;
    for (const char *key : {"TXF_CAIXA", "TMF_FracaoIdeal"})
        kx::ui::ModuleRegistry::registra(QLatin1String(key), [&opened, key](QWidget *, int tag) {
            opened << QStringLiteral("%1/%2").arg(QLatin1String(key)).arg(tag);
        });
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    condo(0, [&](TMF_CONDO *f) {
        EXPECT_FALSE(f->btnFinanceiro->isEnabled());
        openMonth(f, QStringLiteral("02/2024"));
        click(f->btnFinanceiro);
        click(f->btnFracaoIdeal);
        click(f->btnEdi);
        click(f->btnFracao);
        click(f->btnCan);
    });
    EXPECT_EQ(opened, QStringList({"TXF_CAIXA/2", "TMF_FracaoIdeal/0", "TMF_FracaoIdeal/0"}));
}

// --- unit register ------------------------------------------------------------------

// A new unit takes the building's address; leaving its number with an empty
// complement copies it; a number another unit has is refused and the unit
// stays open.
TEST_F(CondominioFormTest, NewUnitAddressComplementAndRepeatedNumber)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 1);
        EXPECT_TRUE(f->btnNov->isEnabled());
        click(f->btnNov);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_EQ(f->PageControl1->tabText(1), QStringLiteral("CADASTRO"));
        EXPECT_FALSE(f->PageControl1->isTabEnabled(0));
        EXPECT_FALSE(f->btnNov->isEnabled());
        EXPECT_TRUE(f->btnSal->isEnabled());
        Dataset *apt = DM->MS_Apartamento;
        EXPECT_EQ(apt->value(QStringLiteral("ENDERECO")).toString(), QStringLiteral("RUA DAS FLORES"));
        EXPECT_EQ(apt->value(QStringLiteral("CEP")).toString(), QStringLiteral("29000-000"));
        type(f->edtNUMAPT, QStringLiteral("102"));
        EXPECT_EQ(f->edtCOMPLEMENTO->text().trimmed(), QStringLiteral("102"));
        click(f->btnSal);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(f->PageControl1->tabText(1), QString());

        // A complement already typed stays.
        click(f->btnNov);
        type(f->edtCOMPLEMENTO, QStringLiteral("BLOCO B"));
        type(f->edtNUMAPT, QStringLiteral("101"));
        EXPECT_EQ(f->edtCOMPLEMENTO->text().trimmed(), QStringLiteral("BLOCO B"));
        dialogs.answer(Button::Ok);
        click(f->btnSal);
        EXPECT_EQ(texts(dialogs).last(), msgNumeroRepetido(QStringLiteral("101")));
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_EQ(apt->state(), Dataset::State::Insert);
        click(f->btnCan);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->btnExc->isEnabled());
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select COMPLEMENTO from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '102'"))
                  .toString(),
              QStringLiteral("102"));
    EXPECT_EQ(scalar(QStringLiteral("select CIDADE from M_APARTAMENTO where COD_EMP = 8 and NUMAPT = '102'")).toString(),
              QStringLiteral("VITORIA"));
}

// An invalid CPF or CNPJ is told in an information box and kept.
TEST_F(CondominioFormTest, InvalidInscriptionIsToldAndKept)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    const struct
    {
        int kind; // 0 CNPJ, 1 CPF
        const char *digits;
        const char *stored;
        const char *message; // none for a valid number
    } cases[] = {
        {1, "11111111112", "111.111.111-12", "CPF Inválido."},
        {1, "52998224725", "529.982.247-25", nullptr},
        {0, "11222333000180", "11.222.333/0001-80", "CNPJ Inválido."},
        {0, "11222333000181", "11.222.333/0001-81", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        condo(0, [&](TMF_CONDO *f) {
            openMonth(f, QStringLiteral("02/2024"));
            click(f->btnEdi);
            f->cbTipoInscricao->setCurrentIndex(c.kind);
            emit f->cbTipoInscricao->activated(c.kind);
            QApplication::processEvents();
            EXPECT_TRUE(f->edtCPF_CNPJ->hasFocus());
            const int before = int(dialogs.shown().size());
            if (c.message)
                dialogs.answer(Button::Ok);
            type(f->edtCPF_CNPJ, QString::fromLatin1(c.digits));
            QApplication::processEvents();
            if (c.message) {
                ASSERT_EQ(dialogs.shown().size(), before + 1);
                const Shown &s = dialogs.shown().last();
                EXPECT_EQ(s.text, QString::fromUtf8(c.message));
                EXPECT_EQ(s.caption, QStringLiteral("Informação"));
                EXPECT_EQ(s.messageKind, kx::ui::MessageKind::Information);
                EXPECT_TRUE(f->edtCPF_CNPJ->hasFocus());
            } else {
                EXPECT_EQ(dialogs.shown().size(), before);
            }
            EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("CPF_CNPJ")).toString(), QLatin1String(c.stored));
            DM->MS_Apartamento->post();
            DM->Tran_Main->commitRetaining();
        });
        EXPECT_EQ(scalar(QStringLiteral("select CPF_CNPJ from M_APARTAMENTO where ID = 1001")).toString(),
                  QLatin1String(c.stored));
    }
}

// A unit with open receivables is not deleted; one without is, after Yes.
TEST_F(CondominioFormTest, DeletingUnits)
{
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"));
    unit(2, QStringLiteral("102"), QStringLiteral("PEDRO"));
    receivable(1, QStringLiteral("101"), false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        ASSERT_TRUE(DM->MS_Apartamento->locate(QStringLiteral("NUMAPT"), QStringLiteral("101")));
        dialogs.answer(Button::Yes).answer(Button::Ok);
        click(f->btnExc);
        EXPECT_EQ(texts(dialogs).last(), msgApartamentoComReceber(QStringLiteral("101")));
        ASSERT_TRUE(DM->MS_Apartamento->locate(QStringLiteral("NUMAPT"), QStringLiteral("102")));
        dialogs.answer(Button::No);
        click(f->btnExc);
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 2);
        dialogs.answer(Button::Yes);
        click(f->btnExc);
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = 8")), 1);
}

// The search box: a number is the unit's own number as text; the list
// follows, and the right-hand lists follow the unit under the cursor.
TEST_F(CondominioFormTest, SearchAndTheUnitsMonth)
{
    unit(1, QStringLiteral("10"), QStringLiteral("JOANA"));
    unit(2, QStringLiteral("010"), QStringLiteral("PEDRO"));
    exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR, DATAL) "
                        "values (1, 8, '010', '1', 'TAXA', 300.0, '2024-02-29')"));
    exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR, DATAL) "
                        "values (2, 8, '010', '1', 'TAXA', 280.0, '2024-01-31')"));
    receivable(1, QStringLiteral("010"), false);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 2);
        type(f->edtPesquisa, QStringLiteral("010"));
        ASSERT_EQ(DM->MS_Apartamento->recordCount(), 1);
        EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("010"));
        EXPECT_EQ(DM->MS_Orca_Mes->recordCount(), 1);
        EXPECT_DOUBLE_EQ(DM->MS_Orca_Mes->value(QStringLiteral("VALOR")).toDouble(), 300.0);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
        dialogs.answer(Button::Ok);
        type(f->edtPesquisa, QStringLiteral("999"));
        EXPECT_EQ(texts(dialogs).last(), kx::data::MsgNadaEncontrado);
        f->edtPesquisa->clear();
        openMonth(f, QStringLiteral("02/2024"));
        EXPECT_EQ(DM->MS_Apartamento->recordCount(), 2);
        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("10"));
        EXPECT_EQ(DM->MS_Orca_Mes->recordCount(), 0);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 0);
        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("010"));
        EXPECT_EQ(DM->MS_Orca_Mes->recordCount(), 1);
    });
}

// --- budget items -----------------------------------------------------------------

// Choosing an option sets the item's marks; "F" trades the value for the
// company's rate, which "&Confirma" stores when it is a number and refuses,
// writing nothing, when it is not.
TEST_F(CondominioFormTest, BudgetItemOptionsAndTheReserveFundRate)
{
    exec(QStringLiteral("update O_EMPRESA set TRF = 10 where COD_EMP = 8"));
    openCompany(Condo);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        click(f->btnIncluirItem);
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        EXPECT_FALSE(f->PageControl2->isTabEnabled(0));
        EXPECT_TRUE(f->chkFixo->isChecked());
        type(f->edtITEM, QStringLiteral("1"));
        const struct
        {
            const char *code;
            bool marks;
            bool rate;
        } cases[] = {{"F", false, true},  {"M", true, false}, {"I", false, false}, {"D", true, false},
                     {"L", false, false}, {"R", true, false}, {"U", true, false},  {"F", false, true}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.code);
            // The item's own button, wherever the layout put it.
            option(f, QLatin1String(c.code))->click();
            QApplication::processEvents();
            EXPECT_EQ(DM->MS_Orcamento->value(QStringLiteral("OPCAOC")).toString(), QLatin1String(c.code));
            EXPECT_EQ(f->chkFixo->isChecked(), c.marks);
            EXPECT_EQ(f->chkCompoeFr->isChecked(), c.marks);
            EXPECT_EQ(f->lblValor->text(), c.rate ? QStringLiteral("Taxa(%):") : QStringLiteral("Valor :"));
            EXPECT_EQ(f->edtTaxa->isVisible(), c.rate);
            EXPECT_EQ(f->edtVALORT->isVisible(), !c.rate);
        }
        EXPECT_EQ(f->edtTaxa->text(), QStringLiteral("10,00"));
        f->edtTaxa->setText(QStringLiteral("dez"));
        dialogs.answer(Button::Ok);
        click(f->btnConfirma);
        EXPECT_EQ(texts(dialogs).last(), msgTaxaInvalida(QStringLiteral("dez")));
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCAMENTO")), 0);
        f->edtTaxa->setText(QStringLiteral("2,5"));
        click(f->btnConfirma);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        EXPECT_FALSE(f->PageControl2->isTabEnabled(1));
        EXPECT_EQ(DM->MS_Orcamento->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select TRF from O_EMPRESA where COD_EMP = 8")).toDouble(), 2.5);
    EXPECT_EQ(scalar(QStringLiteral("select OPCAOC || FIXO || COMPOEFR from M_ORCAMENTO where COD_EMP = 8")).toString(),
              QStringLiteral("FNN"));
    EXPECT_EQ(scalar(QStringLiteral("select DATAL from M_ORCAMENTO where COD_EMP = 8")).toDateTime().date(),
              QDate(2024, 2, 29));
}

// "A&lterar" of an item that is not the fund shows its value; "&Desiste"
// leaves it as it was; "Excl&uir" asks first.
TEST_F(CondominioFormTest, BudgetItemEditCancelAndDelete)
{
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO, COMPOEFR) "
                        "values (1, '2024-02-29', 8, '1', 'LIMPEZA', 'R', 1200.0, 'S', 'S')"));
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO, COMPOEFR) "
                        "values (2, '2024-01-31', 8, '1', 'LIMPEZA', 'R', 1100.0, 'S', 'S')"));
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        ASSERT_EQ(DM->MS_Orcamento->recordCount(), 1);
        click(f->btnAlterarItem);
        EXPECT_EQ(f->lblValor->text(), QStringLiteral("Valor :"));
        EXPECT_TRUE(f->edtVALORT->isVisible());
        type(f->edtVALORT, QStringLiteral("999"));
        click(f->btnDesiste);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(DM->MS_Orcamento->value(QStringLiteral("VALORT")).toDouble(), 1200.0);
        dialogs.answer(Button::No);
        click(f->btnExcluirItem);
        EXPECT_EQ(DM->MS_Orcamento->recordCount(), 1);
        dialogs.answer(Button::Yes);
        click(f->btnExcluirItem);
        EXPECT_EQ(DM->MS_Orcamento->recordCount(), 0);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCAMENTO")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALORT from M_ORCAMENTO")).toDouble(), 1100.0);
}

// An item is saved only under a code of its own in the month: none, or
// another item's (of this month; another month's is fine), is refused and
// nothing is written; an item changed keeps its own code.
TEST_F(CondominioFormTest, BudgetItemNeedsACodeOfItsOwn)
{
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO, COMPOEFR) "
                        "values (101, '2024-02-29', 8, '1', 'LIMPEZA', 'R', 1200.0, 'S', 'S')"));
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO, COMPOEFR) "
                        "values (102, '2024-01-31', 8, '2', 'PORTARIA', 'U', 30.0, 'N', 'S')"));
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2024"));
        click(f->btnIncluirItem);
        DM->MS_Orcamento->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("OBRAS"));
        const struct
        {
            const char *code;
            QString refusal;
        } cases[] = {{"", MsgItemSemCodigo}, {"1", msgItemRepetido(QStringLiteral("1"))}, {"2", QString()}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.code);
            const int before = int(dialogs.shown().size());
            if (!c.refusal.isEmpty())
                dialogs.answer(Button::Ok);
            type(f->edtITEM, QLatin1String(c.code));
            click(f->btnConfirma);
            if (c.refusal.isEmpty()) {
                EXPECT_EQ(f->PageControl2->currentIndex(), 0);
                continue;
            }
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_EQ(texts(dialogs).last(), c.refusal);
            EXPECT_EQ(f->PageControl2->currentIndex(), 1);
            EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCAMENTO where DATAL = '2024-02-29'")), 1);
        }
        ASSERT_TRUE(DM->MS_Orcamento->locate(QStringLiteral("ID"), 101));
        click(f->btnAlterarItem);
        type(f->edtVALORT, QStringLiteral("1300"));
        click(f->btnConfirma);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCAMENTO where DATAL = '2024-02-29' and ITEM = '2'")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALORT from M_ORCAMENTO where ID = 101")).toDouble(), 1300.0);
}

// --- ideal fractions ------------------------------------------------------------------

// Deleting the last fraction leaves only New enabled; deleting another
// leaves all three; a fraction in use is kept with a message.
TEST_F(CondominioFormTest, FractionDeletionAndButtons)
{
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 2.5);
    fraction(QStringLiteral("B"), QStringLiteral("TIPO B"), 3.5);
    fraction(QStringLiteral("C"), QStringLiteral("TIPO C"), 4.5);
    unit(1, QStringLiteral("101"), QStringLiteral("JOANA"), QStringLiteral("C"));
    fractions([&](TMF_FracaoIdeal *f) {
        for (QPushButton *b : {f->btnNov, f->btnEdi, f->btnExc, f->btnNovDespesa, f->btnEdiDespesa, f->btnExcDespesa})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(DM->MS_Rateio->isOpen());
        ASSERT_EQ(DM->MS_FracaoIdeal->recordCount(), 3);
        ASSERT_TRUE(DM->MS_FracaoIdeal->locate(QStringLiteral("COD_FRACAO"), QStringLiteral("C")));
        dialogs.answer(Button::Yes).answer(Button::Ok);
        click(f->btnExc);
        EXPECT_EQ(texts(dialogs).last(), msgFracaoEmUso(QStringLiteral("C"), 1, 0));
        EXPECT_EQ(DM->MS_FracaoIdeal->recordCount(), 3);
        ASSERT_TRUE(DM->MS_FracaoIdeal->locate(QStringLiteral("COD_FRACAO"), QStringLiteral("A")));
        dialogs.answer(Button::Yes);
        click(f->btnExc);
        EXPECT_EQ(DM->MS_FracaoIdeal->recordCount(), 2);
        EXPECT_TRUE(f->btnEdi->isEnabled());
        EXPECT_TRUE(f->btnExc->isEnabled());
        exec(QStringLiteral("update M_APARTAMENTO set COD_FRACAO = null"));
        for (const char *code : {"B", "C"}) {
            ASSERT_TRUE(DM->MS_FracaoIdeal->locate(QStringLiteral("COD_FRACAO"), QLatin1String(code)));
            dialogs.answer(Button::Yes);
            click(f->btnExc);
        }
        EXPECT_EQ(DM->MS_FracaoIdeal->recordCount(), 0);
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_FRACAOIDEAL")), 0);
}

// The expense list follows the fraction clicked; a new line takes that
// fraction's code, which its edit cannot change, and a click on another
// fraction while it is open does not throw it away.
TEST_F(CondominioFormTest, ExpenseLineKeepsItsFraction)
{
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 2.5);
    fraction(QStringLiteral("B"), QStringLiteral("LOJAS"), 3.5);
    expense(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("TAXA A"), 50.0);
    fractions([&](TMF_FracaoIdeal *f) {
        clickRow(f->DBGrid1, QStringLiteral("COD_FRACAO"), QStringLiteral("B"));
        ASSERT_TRUE(DM->MS_Rateio->isOpen());
        EXPECT_EQ(DM->MS_Rateio->recordCount(), 0);
        click(f->btnNovDespesa);
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        EXPECT_FALSE(f->PageControl2->isTabEnabled(0));
        EXPECT_FALSE(f->btnNovDespesa->isEnabled());
        EXPECT_FALSE(f->edtFracaoDespesa->isEnabled());
        EXPECT_EQ(f->edtFracaoDespesa->text().trimmed(), QStringLiteral("B"));
        EXPECT_TRUE(f->edtCOD_RATEIO->hasFocus());
        type(f->edtCOD_RATEIO, QStringLiteral("2"));
        clickRow(f->DBGrid1, QStringLiteral("COD_FRACAO"), QStringLiteral("A"));
        EXPECT_EQ(DM->MS_Rateio->state(), Dataset::State::Insert);
        EXPECT_EQ(DM->MS_Rateio->value(QStringLiteral("COD_FRACAO")).toString(), QStringLiteral("B"));
        click(f->btnSalDespesa);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        EXPECT_TRUE(f->btnExcDespesa->isEnabled());
        clickRow(f->DBGrid1, QStringLiteral("COD_FRACAO"), QStringLiteral("A"));
        EXPECT_EQ(DM->MS_Rateio->recordCount(), 1);
        EXPECT_EQ(DM->MS_Rateio->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("TAXA A"));
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_RATEIO where COD_FRACAO = 'B' and COD_RATEIO = '2'")), 1);
}

// Cancel on the fraction half reads the list again (a change made meanwhile
// shows); Cancel on the expense half does not.
TEST_F(CondominioFormTest, CancelRereadsOnlyTheFractions)
{
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 2.5);
    expense(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("TAXA A"), 50.0);
    fractions([&](TMF_FracaoIdeal *f) {
        clickRow(f->DBGrid1, QStringLiteral("COD_FRACAO"), QStringLiteral("A"));
        ASSERT_EQ(DM->MS_Rateio->recordCount(), 1);
        exec(QStringLiteral("update M_FRACAOIDEAL set DESCRICAO = 'MUDOU' where COD_FRACAO = 'A'"));
        exec(QStringLiteral("update M_RATEIO set DESCRICAO = 'MUDOU' where COD_FRACAO = 'A'"));
        click(f->btnEdiDespesa);
        click(f->btnCanDespesa);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        EXPECT_EQ(DM->MS_Rateio->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("TAXA A"));
        click(f->btnEdi);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        click(f->btnCan);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_EQ(DM->MS_FracaoIdeal->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("MUDOU"));
    });
}

// A fraction saved with a code of its own; the same code again is refused
// with the save message and stays open.
TEST_F(CondominioFormTest, FractionSaveAndRepeatedCode)
{
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 2.5);
    fractions([&](TMF_FracaoIdeal *f) {
        click(f->btnNov);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_TRUE(f->edtCOD_FRACAO->hasFocus());
        type(f->edtCOD_FRACAO, QStringLiteral("A"));
        dialogs.answer(Button::Ok);
        click(f->btnSal);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_EQ(DM->MS_FracaoIdeal->state(), Dataset::State::Insert);
        type(f->edtCOD_FRACAO, QStringLiteral("B"));
        click(f->btnSal);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_FRACAOIDEAL where COD_EMP = 8")), 2);
}
