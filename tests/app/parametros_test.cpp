#include "app/OU_Parametros.h"
#include "platform/ui/DataControls.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/Desk.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

using namespace kx::app;

TEST(ParametrosDocumentoTest, TypesAndWritingMasks)
{
    struct Case { const char *limpo; TipoInscricao escritorio; TipoInscricao validacao; };
    const Case cases[] = {
        {"11222333000181", TipoInscricao::CNPJ, TipoInscricao::CNPJ},
        {"52998224725", TipoInscricao::CPF, TipoInscricao::CPF},
        {"123456789012", TipoInscricao::CEI, TipoInscricao::CEI},
        {"1234567", TipoInscricao::Nenhum, TipoInscricao::CEI},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tipoDoEscritorio(QString::fromLatin1(c.limpo)), c.escritorio) << c.limpo;
        EXPECT_EQ(tipoDaValidacao(QString::fromLatin1(c.limpo)), c.validacao) << c.limpo;
    }
    struct Mask { TipoInscricao tipo; const char *texto; const char *gravado; };
    const Mask masks[] = {
        {TipoInscricao::CNPJ, "11222333000181", "11.222.333/0001-81"},
        {TipoInscricao::CPF, "529.982.247-25", "529.982.247-25"},
        {TipoInscricao::CEI, "123456789012", "12.345.67.890/12"},
        {TipoInscricao::Nenhum, "", "  .   .  .   /  "}, // an unchosen type counts as CEI
        {TipoInscricao::CPF, "", "   .   .   -  "},
    };
    for (const Mask &m : masks)
        EXPECT_EQ(documentoComMascara(m.tipo, QString::fromLatin1(m.texto)), QString::fromLatin1(m.gravado)) << m.texto;
}

TEST(ParametrosDocumentoTest, RequiredFieldsInOrder)
{
    const CamposObrigatorios completo{"M", "ESCRITORIO", "11.222.333/0001-81", "RUA A", "CENTRO", "RECIFE",
                                      "PE", "50000-000", "MARIA", "(81)3333-4444"};
    EXPECT_EQ(primeiroObrigatorioFaltando(completo), -1);
    QString CamposObrigatorios::*campos[] = {
        &CamposObrigatorios::bk, &CamposObrigatorios::razaoSocial, &CamposObrigatorios::inscricao,
        &CamposObrigatorios::endereco, &CamposObrigatorios::bairro, &CamposObrigatorios::cidade,
        &CamposObrigatorios::estado, &CamposObrigatorios::cep, &CamposObrigatorios::contato,
        &CamposObrigatorios::telefones};
    // Blank, or only the mask's punctuation, counts as missing.
    const QString vazios[] = {"", " ", "  .   .   /    -  ", "  ", "", "", "", "     -   ", "   ", "(  )    -    "};
    for (int i = 0; i < 10; ++i) {
        CamposObrigatorios c = completo;
        c.*campos[i] = vazios[i];
        EXPECT_EQ(primeiroObrigatorioFaltando(c), i) << i;
        // An earlier missing field is reported first.
        if (i > 0) {
            c.bk.clear();
            EXPECT_EQ(primeiroObrigatorioFaltando(c), 0);
        }
    }
    EXPECT_EQ(mensagemObrigatorio(0), QStringLiteral("Escolha a opção de BACKUP, este campo é obrigatório)"));
    EXPECT_EQ(mensagemObrigatorio(9), QStringLiteral("Número do Telefone é campo obrigatório)"));
}

namespace {

class ParametrosFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO) values (1, 'ESCRITORIO', ' 0815 boleto')"));
        dm->OS_Variavel->open();
    }

    // Opens the form, runs the body while it is shown, and closes it.
    void abre(const std::function<void(TOF_Parametros &)> &body = {})
    {
        kx::test::ScriptedDialogs script;
        script.form(QStringLiteral("kx::app::TOF_Parametros"), [&](QDialog *d) {
            auto &f = *static_cast<TOF_Parametros *>(d);
            if (body)
                body(f);
            d->close();
        });
        TOF_Parametros form;
        form.showModal();
    }

    QString texto(const char *coluna)
    {
        return scalar(QStringLiteral("select %1 from O_VARIAVEL").arg(QString::fromLatin1(coluna))).toString();
    }
};

} // namespace

// Opening and closing the form on a row never set up saves every default.
TEST_F(ParametrosFormTest, OpeningSavesTheDefaults)
{
    QString codigo;
    abre([&](TOF_Parametros &f) { codigo = f.lblCodigo->text(); });
    EXPECT_EQ(codigo, QStringLiteral("0815"));
    const std::pair<const char *, const char *> esperado[] = {
        {"MANIV", "PARABENS, FELIZ ANIVERSARIO !"}, {"DI1", "5"}, {"DI2", "3"}, {"DC1", "83"}, {"DC2", "63"},
        {"DA1", "87"}, {"DA2", "65"}, {"VA7", "112"}, {"VA10", "79"}, {"MESESCIAP", "48"}, {"SEQREDUZ", "N"},
        {"CAL_FERIAS_PROP", "P"}, {"CAL_SALDO_SAL", "N"}, {"FER_FMES", "N"}, {"DIAS_AVISO", "10"},
        {"DIAS_FERIAS", "60"}, {"DIAS_CTEXP", "5"}, {"DIAS_PAGAR", "2"}, {"DIAS_ANIV", "2"}, {"DIAS_CAGED", "2"},
        {"BK", "M"}, {"ENVIA", "S"}, {"CALSIA", "N"}, {"INSS_RES", "N"}, {"MEDIA_PROP", "N"},
        {"FISCAL_ST_IMP", "N"}, {"TICH", "S"}, {"COD_NLAN", "A"}, {"TCF", "N"},
        {"CPF_CNPJ", "  .   .  .   /  "}, {"CPF_CNPJ_CONTADOR", "   .   .   -  "}, {"CEI_CNPJ_VAL", "  .   .  .   /  "},
    };
    for (const auto &e : esperado)
        EXPECT_EQ(texto(e.first).trimmed(), QString::fromUtf8(e.second).trimmed()) << e.first;
    EXPECT_EQ(texto("CPF_CNPJ"), QStringLiteral("  .   .  .   /  "));
    EXPECT_EQ(scalar(QStringLiteral("select DATA_BACKUP from O_VARIAVEL")).toDate(), QDate(2024, 3, 5));
}

TEST_F(ParametrosFormTest, KeptValuesAndReminderCountOfZero)
{
    struct Case { const char *coluna; QVariant antes; const char *depois; };
    const Case cases[] = {
        {"DIAS_AVISO", 0, "10"},       // 0 cannot be kept
        {"DIAS_AVISO", 15, "15"},
        {"TCF", QStringLiteral("*"), "S"},
        {"TCF", QStringLiteral("#"), "S"},
        {"BK", QStringLiteral("D"), "D"},
        {"MANIV", QStringLiteral("FELICIDADES"), "FELICIDADES"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.coluna);
        exec(QStringLiteral("update O_VARIAVEL set DC1 = 90, MESESCIAP = 24, %1 = :p0").arg(QString::fromLatin1(c.coluna)),
             {c.antes});
        dm->OS_Variavel->close();
        abre();
        EXPECT_EQ(texto(c.coluna).trimmed(), QString::fromLatin1(c.depois));
        EXPECT_EQ(texto("MESESCIAP"), QStringLiteral("24")); // DC1 set up: step 4 left alone
    }
}

TEST_F(ParametrosFormTest, DocumentsLoadWithTheirTypeAndSaveWithPunctuation)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ = '11.222.333/0001-81', CPF_CNPJ_CONTADOR = '52998224725', "
                        "CEI_CNPJ_VAL = '123456789012'"));
    int tipo = -2, tipoVal = -2;
    abre([&](TOF_Parametros &f) {
        tipo = f.cbTipoInscricao->currentIndex();
        tipoVal = f.cbTipoValidacao->currentIndex();
    });
    EXPECT_EQ(tipo, int(TipoInscricao::CNPJ));
    EXPECT_EQ(tipoVal, int(TipoInscricao::CEI));
    EXPECT_EQ(texto("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(texto("CPF_CNPJ_CONTADOR").trimmed(), QStringLiteral("529.982.247-25")); // CHAR(18)
    EXPECT_EQ(texto("CEI_CNPJ_VAL"), QStringLiteral("12.345.67.890/12"));
}

TEST_F(ParametrosFormTest, SaveButtonRefusesMissingFieldsAndInvalidDocumentOnlyInforms)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ = '11222333000181', ENDERECO = 'RUA A', BAIRRO = 'CENTRO', "
                        "CIDADE = 'RECIFE', ESTADO = 'PE', CEP = '50000-000', CONTATO = 'MARIA', TELEFONES = '8133334444'"));
    struct Case { const char *coluna; QString mensagem; };
    const Case cases[] = {
        {"BAIRRO", QStringLiteral("Bairro é campo obrigatório)")},
        {"CONTATO", QStringLiteral("Pessoa p/ Contato é campo obrigatório)")},
        {nullptr, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.coluna ? c.coluna : "completo");
        bool aberto = false;
        QStringList mostrados;
        abre([&](TOF_Parametros &f) {
            kx::test::ScriptedDialogs script;
            if (c.coluna) {
                auto *e = qobject_cast<kx::ui::DataEdit *>(f.controle(QString::fromLatin1(c.coluna)));
                ASSERT_NE(e, nullptr);
                e->setValue(QString());
                e->updateField();
                script.answer(kx::ui::Button::Ok);
            }
            f.sbOkClick();
            aberto = f.isVisible();
            for (const auto &s : script.shown())
                mostrados << s.text;
        });
        EXPECT_EQ(aberto, c.coluna != nullptr);
        EXPECT_EQ(mostrados, c.coluna ? QStringList{c.mensagem} : QStringList{});
    }

    // A CNPJ that fails its check is reported, and still saved.
    QStringList avisos;
    abre([&](TOF_Parametros &f) {
        kx::test::ScriptedDialogs script;
        script.answer(kx::ui::Button::Ok);
        f.edtInscricao->setValue(QStringLiteral("11222333000199"));
        f.saiDocumento(f.edtInscricao);
        for (const auto &s : script.shown())
            avisos << s.caption + QLatin1Char('|') + s.text;
    });
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Informação|CNPJ Inválido.")});
    EXPECT_EQ(texto("CPF_CNPJ"), QStringLiteral("11.222.333/0001-99"));
}

TEST_F(ParametrosFormTest, SendToSiteAndScheduleShareTheColumn)
{
    bool escala = false;
    abre([&](TOF_Parametros &f) {
        f.chkEnvia->click();
        escala = f.chkEscala->isChecked();
        EXPECT_EQ(f.chkEnvia->isChecked(), escala);
    });
    EXPECT_FALSE(escala); // ENVIA empty became "S", the click cleared both
    EXPECT_EQ(texto("ENVIA"), QStringLiteral("N"));
}

// Saving while another desk holds the parameters row: the form says why,
// stays open with what was typed still on screen and in the row being
// edited, and once the desk lets go the next "Gravar / Sair" saves it.
TEST_F(ParametrosFormTest, SavingWhileAnotherDeskHoldsTheRowKeepsTheEditsOnScreen)
{
    exec(QStringLiteral("update O_VARIAVEL set BK = 'M', CPF_CNPJ = '11222333000181', ENDERECO = 'RUA A', BAIRRO = 'CENTRO', "
                        "CIDADE = 'RECIFE', ESTADO = 'PE', CEP = '50000-000', CONTATO = 'MARIA', TELEFONES = '8133334444'"));
    kx::test::Desk desk(db.path());
    Query hold(desk.database.get(), desk.transaction.get());
    hold.setSql(QStringLiteral("update O_VARIAVEL set NOME_FANTASIA = 'OUTRA MESA'"));
    hold.exec();

    bool abertoAposErro = false;
    bool fechadoAoFim = false;
    QString cidadeNaTela;
    Dataset::State estadoAposErro = Dataset::State::Inactive;
    kx::test::ScriptedDialogs script;
    script.form(QStringLiteral("kx::app::TOF_Parametros"), [&](QDialog *d) {
        auto &f = *static_cast<TOF_Parametros *>(d);
        f.edtCidade->setFocus();
        f.edtCidade->selectAll();
        QTest::keyClicks(f.edtCidade, QStringLiteral("OLINDA"));
        QTest::mouseClick(f.sbOk, Qt::LeftButton);
        abertoAposErro = f.isVisible();
        estadoAposErro = dm->OS_Variavel->state();
        cidadeNaTela = f.edtCidade->text();
        desk.letGo();
        QTest::mouseClick(f.sbOk, Qt::LeftButton);
        fechadoAoFim = !f.isVisible();
        if (!fechadoAoFim)
            d->reject();
    });
    script.answer(kx::ui::Button::Ok);
    TOF_Parametros form;
    form.showModal();

    EXPECT_TRUE(abertoAposErro);
    EXPECT_EQ(estadoAposErro, Dataset::State::Edit);
    EXPECT_EQ(cidadeNaTela, QStringLiteral("OLINDA"));
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().at(1).messageKind, kx::ui::MessageKind::Warning);
    EXPECT_TRUE(script.shown().at(1).text.startsWith(QStringLiteral("Os parâmetros não foram gravados: outra estação")))
        << script.shown().at(1).text.toStdString();
    EXPECT_TRUE(fechadoAoFim);
    EXPECT_EQ(texto("CIDADE"), QStringLiteral("OLINDA"));
    EXPECT_EQ(texto("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(texto("NOME_FANTASIA"), QString());
}
