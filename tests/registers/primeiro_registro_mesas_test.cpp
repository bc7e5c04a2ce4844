#include "registers/OU_LotacaoRegras.h"
#include "registers/PU_tomadorRegras.h"
#include "tests/registers/empresas_fixture.h"

using namespace kx::registers;

namespace {

// A company's first establishment and first service taker are made as a
// register first opens on it. Another desk opening the same company at the
// same moment makes the same row: its row stands, this desk's opening goes
// on without an error and with nothing left half-written.
class PrimeiroRegistroEntreMesas : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(7, QStringLiteral("CONSTRUTORA GAMA"));
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        loga(false);
        trabalhaCom(7);
    }
};

TEST_F(PrimeiroRegistroEntreMesas, OOutroBalcaoJaFezOuEstaFazendoORegistro)
{
    const struct
    {
        const char *registro;
        const char *outraMesa;
        const char *tabela;
        std::function<bool()> abre;
        Dataset *dataset;
    } casos[] = {
        {"estabelecimento", "insert into O_LOTACAO (COD_EMP, CODLOTACAO, TPLOTACAO) values (7, '7', '01')", "O_LOTACAO",
         [this] { return abreLotacoes(*dm); }, dm->OS_Lotacao},
        {"tomador", "insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values (7, '11222333', 'X', 'N')",
         "P_TOMADOR",
         [this] {
             kx::data::reabre(dm->PS_Tomador, consultaTomadores(7));
             return garanteTomadorInicial(*dm);
         },
         dm->PS_Tomador},
    };
    for (const auto &c : casos) {
        for (const bool segura : {true, false}) {
            SCOPED_TRACE(std::string(c.registro) + (segura ? ", a outra mesa ainda gravando" : ", já gravado"));
            // Table names come from the test itself.
            exec(QStringLiteral("delete from %1").arg(QLatin1String(c.tabela)));
            auto outra = otherDesk();
            Query q(outra->database.get(), outra->transaction.get());
            q.setSql(QString::fromLatin1(c.outraMesa));
            q.exec();
            if (!segura)
                outra->transaction->commit();
            bool fez = true;
            EXPECT_NO_THROW(fez = c.abre());
            EXPECT_FALSE(fez);
            EXPECT_EQ(c.dataset->state(), Dataset::State::Browse);
            dm->Tran_Main->commitRetaining();
            if (segura)
                outra->transaction->commit();
            EXPECT_EQ(committed(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.tabela))).toInt(), 1);
        }
    }
}

} // namespace
