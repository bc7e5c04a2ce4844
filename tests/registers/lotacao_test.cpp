#include "registers/OU_Lotacao.h"
#include "registers/OU_LotacaoRegras.h"
#include "tests/registers/empresas_fixture.h"

#include "common/UFuncoes.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"

#include <QPushButton>
#include <QTabWidget>

using namespace kx::registers;

namespace {

// A CAEPF whose check digits ValidaCNPJ14 accepts, built from its first 12.
QString caepfValido(const QString &doze)
{
    for (int dv = 0; dv < 100; ++dv) {
        const QString n = doze + QStringLiteral("%1").arg(dv, 2, 10, QLatin1Char('0'));
        if (ValidaCNPJ14(n))
            return n.left(3) + '.' + n.mid(3, 3) + '.' + n.mid(6, 3) + '/' + n.mid(9, 3) + '-' + n.mid(12, 2);
    }
    return QString();
}

} // namespace

TEST(LotacaoRegras, TipoDeLotacaoDoPrimeiroEstabelecimento)
{
    const struct
    {
        const char *ativi, *fpas, *tipo;
    } casos[] = {{"4211101", "868", "02"}, {"4120400", "515", "02"}, {"4399103", "", "02"},
                 {"4711302", "868", "24"}, {"4711302", "515", "01"}, {"", "", "01"},
                 {"4", "868", "24"}};
    for (const auto &c : casos)
        EXPECT_EQ(tpLotacaoPadrao(QLatin1String(c.ativi), QLatin1String(c.fpas)), QLatin1String(c.tipo))
            << c.ativi << " " << c.fpas;
}

TEST(LotacaoRegras, TipoDeInscricaoPelaPontuacao)
{
    const struct
    {
        const char *numero;
        TipoInscricao tipo;
        int itemLotacao;
    } casos[] = {
        {"123.456.789-09", TipoInscricao::CPF, 2},
        {"11.222.333/0001-81", TipoInscricao::CNPJ, 0},
        {"123.456.789/012-34", TipoInscricao::CAEPF, 1},
        {"12.345.67.890/12", TipoInscricao::CNO, 2},
        {"11222333000181", TipoInscricao::CNO, -1}, // 14 digits, "/" nowhere
        {"", TipoInscricao::Nenhum, 2},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(tipoInscricao(QLatin1String(c.numero)), c.tipo) << c.numero;
        EXPECT_EQ(itemInscricaoLotacao(QLatin1String(c.numero)), c.itemLotacao) << c.numero;
    }
    EXPECT_EQ(formataInscricao(QStringLiteral("11.222.333/0001-81"), TipoInscricao::CAEPF),
              QStringLiteral("112.223.330/001-81"));
    EXPECT_EQ(formataInscricao(QStringLiteral("11222333000181"), TipoInscricao::CNPJ),
              QStringLiteral("11.222.333/0001-81"));
}

TEST(LotacaoRegras, ChecagemAoSairDoNumero)
{
    const QString caepf = caepfValido(QStringLiteral("123456789012"));
    ASSERT_EQ(caepf.size(), 18);
    QString caepfErrado = caepf;
    caepfErrado[17] = caepf[17] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    const struct
    {
        QString texto;
        bool vazia, valido;
        const char *mensagem;
    } casos[] = {
        {QString(), true, true, ""},
        {QStringLiteral("  .   .   /    -  "), true, true, ""},
        {QStringLiteral("   .   .  .   /  "), true, true, ""},
        {QStringLiteral("529.982.247-25"), false, true, ""},
        {QStringLiteral("529.982.247-26"), false, false, "CPF Inválido."},
        {QStringLiteral("11.222.333/0001-81"), false, true, ""},
        {QStringLiteral("11.222.333/0001-82"), false, false, "CNPJ Inválido."},
        {QStringLiteral("11.222.3  /    -  "), false, true, ""}, // half typed: not checked
        {caepf, false, true, ""},
        {caepfErrado, false, false, "CAEPF Inválido."},
        {QStringLiteral("12.345.67.890/12"), false, true, ""}, // CNO: no check
    };
    for (const auto &c : casos) {
        const ChecagemLotacao r = checaInscricaoLotacao(c.texto);
        EXPECT_EQ(r.vazia, c.vazia) << c.texto.toStdString();
        EXPECT_EQ(r.valido, c.valido) << c.texto.toStdString();
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.texto.toStdString();
    }
}

namespace {

class LotacaoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(7, QStringLiteral("CONSTRUTORA GAMA"));
        exec(QStringLiteral("update O_EMPRESA set ATIVI = '4211101', FPAS = '868' where COD_EMP = 7"));
        empresa(8, QStringLiteral("LOJA DELTA"));
        exec(QStringLiteral("update O_EMPRESA set ATIVI = '4711302', FPAS = '515' where COD_EMP = 8"));
        loga(false);
    }
    int linhas(int emp)
    {
        return scalar(QStringLiteral("select count(*) from O_LOTACAO where COD_EMP = :p0"), {emp}).toInt();
    }
    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(LotacaoTest, PrimeiraAberturaCriaUmEstabelecimentoDaEmpresa)
{
    const struct
    {
        int emp;
        const char *tipo;
    } casos[] = {{7, "02"}, {8, "01"}};
    for (const auto &c : casos) {
        trabalhaCom(c.emp);
        EXPECT_TRUE(abreLotacoes(*dm));
        EXPECT_FALSE(abreLotacoes(*dm));
        EXPECT_EQ(linhas(c.emp), 1);
        EXPECT_EQ(scalar(QStringLiteral("select CODLOTACAO from O_LOTACAO where COD_EMP = :p0"), {c.emp}).toString(),
                  QString::number(c.emp));
        EXPECT_EQ(scalar(QStringLiteral("select TPLOTACAO from O_LOTACAO where COD_EMP = :p0"), {c.emp}).toString(),
                  QLatin1String(c.tipo));
        EXPECT_EQ(scalar(QStringLiteral("select NRINSC from O_LOTACAO where COD_EMP = :p0"), {c.emp})
                      .toString()
                      .trimmed(),
                  QStringLiteral("11.222.333/0001-81"));
    }
}

TEST_F(LotacaoTest, CnpjInvalidoAvisaEEsvaziarLimpaTipoENumero)
{
    trabalhaCom(7);
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC, TPINSC) values "
                         "(7, 'OBRA1', '123.456.789/012-34', '2')"));
    dialogos.form(QStringLiteral("TOF_Lotacao"), [this](QDialog *d) {
        auto *f = qobject_cast<TOF_Lotacao *>(d);
        EXPECT_EQ(dm->OS_Lotacao->recordCount(), 1); // a company with a row gets none made
        ASSERT_TRUE(dm->OS_Lotacao->locate(QStringLiteral("CODLOTACAO"), QStringLiteral("OBRA1")));
        f->btnEdiClick();
        EXPECT_EQ(f->rgTipoInscricao->itemIndex(), 1);
        EXPECT_EQ(dm->OS_Lotacao->field(QStringLiteral("NRINSC"))->editMask(),
                  QStringLiteral("000.000.000/000-00;1;_"));
        f->rgTipoInscricaoClick(0);
        f->edtNrInsc->setValue(QStringLiteral("11.222.333/0001-82"));
        f->edtNrInscExit();
        EXPECT_EQ(f->rgTipoInscricao->itemIndex(), -1);
        EXPECT_EQ(f->edtNrInsc->value(), QStringLiteral("11.222.333/0001-82"));
        f->edtNrInsc->setValue(QString());
        f->edtNrInscChange();
        EXPECT_TRUE(dm->OS_Lotacao->field(QStringLiteral("NRINSC"))->isNull());
        EXPECT_TRUE(dm->OS_Lotacao->field(QStringLiteral("TPINSC"))->isNull());
        f->btnSalClick();
        EXPECT_TRUE(f->btnEdi->isEnabled());
        f->btnFecClick();
    });
    dialogos.answer(kx::ui::Button::Ok);
    TOF_Lotacao form;
    form.showModal();
    int avisos = 0;
    for (const auto &s : dialogos.shown())
        if (s.kind == kx::ui::ScriptedDialogService::Kind::Message) {
            ++avisos;
            EXPECT_EQ(s.text, QStringLiteral("CNPJ Inválido."));
            EXPECT_EQ(s.caption, QStringLiteral("Informação"));
        }
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(scalar(QStringLiteral("select NRINSC from O_LOTACAO where CODLOTACAO = 'OBRA1'")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select TPINSC from O_LOTACAO where CODLOTACAO = 'OBRA1'")).isNull());
}
