#include "esocial/generation/ComponenteeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/EmpregadoreSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

TEST(EmpregadoreSocial, InscricaoPeloDocumentoDaEmpresa)
{
    const struct
    {
        const char *documento;
        bool identifica;
        const char *tpInsc, *nrInsc;
    } casos[] = {
        {"12.345.678/0001-95", true, "1", "12345678000195"},
        {"12.345.678/0002-76", true, "1", "12345678000276"},
        {"123.456.789-09", true, "2", "12345678909"},
        {"12345678909", true, "2", "12345678909"},
        {"12345678000195", false, "", ""},      // 14 digits without the "/" at position 11
        {"12.345.678-0001/95", false, "", ""},  // "/" elsewhere
        {"123.456.789-0", false, "", ""},        // 10 digits
        {"", false, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.documento);
        const auto ide = identificaEmpregador(QString::fromLatin1(c.documento));
        ASSERT_EQ(bool(ide), c.identifica);
        if (!ide)
            continue;
        EXPECT_EQ(TpInscricaoParaTexto(ide->tpInsc), c.tpInsc);
        EXPECT_EQ(ide->nrInsc, c.nrInsc);
        TIdeEmpregador grupo;
        preencheIdeEmpregador(grupo, *ide);
        EXPECT_EQ(TpInscricaoParaTexto(grupo.tpInsc), c.tpInsc);
        EXPECT_EQ(grupo.nrInsc, c.nrInsc);
    }
}

TEST(EmpregadoreSocial, DocumentoInutilizavelAvisaEParaEmSilencio)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_THROW(identificaEmpregadorOuPara(QStringLiteral("12345678000195"), QStringLiteral("  Padaria São João Ltda. ")),
                 Abort);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("No cadastro de empresas é necessário cadastrar CPF ou CNPJ para gerar a o ideEmpregador\r\n"
                             " Razão Social:Padaria Sao Joao Ltda\r\n\r\nVá no cadastro da empresa e corrija\r\n"
                             "E gere novamente"));

    // A usable document asks nothing.
    const IdentificacaoEmpregador ide =
        identificaEmpregadorOuPara(QStringLiteral("123.456.789-09"), QStringLiteral("JOSE"));
    EXPECT_EQ(ide.nrInsc, "12345678909");
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(EmpregadoreSocial, CodigoComAFilialDoEmpregador)
{
    const struct
    {
        const char *documento, *codigo, *enviado;
        TEmpregador tipo;
    } casos[] = {
        {"12.345.678/0002-90", "101", "101-0002", tePessoaJuridica},
        {"12.345.678/0015-10", "A7", "A7-0015", tePessoaJuridica},
        {"12.345.678/0001-95", "101", "101", tePessoaJuridica},
        {"123.456.789-09", "101", "101", tePessoaFisica},
        // Unmasked, the head office is still the head office.
        {"12345678000195", "101", "101", tePessoaJuridica},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(codigoComFilial(QLatin1String(c.codigo), QLatin1String(c.documento)), c.enviado);
        EXPECT_EQ(tipoEmpregador(QLatin1String(c.documento)), c.tipo);
    }
}

TEST(ConstrutoreSocial, CamposQueTodoConstrutorPreencheIgual)
{
    TIdeEvento2 ide;
    ide.procEmi = TProcEmi(3);
    ide.indRetif = TIndRetif(1);
    preencheIdeEvento(ide);
    EXPECT_EQ(ProcEmiParaTexto(ide.procEmi), "1");
    EXPECT_EQ(ide.verProc, "1.0");
    EXPECT_EQ(IndRetifParaTexto(ide.indRetif), "1");
}
