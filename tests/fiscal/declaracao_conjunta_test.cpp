#include "fiscal/DeclaracaoConjunta.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

using namespace kx::fiscal;

namespace {

// Company 7 with its address, two partners of whom only one signs, and the
// office's parameters row.
class DeclaracaoTest : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        kx::sys::setProgramFolder(program.path() + QLatin1Char('/'));
        exec(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = 'BOA SAFRA LTDA', CPF_CNPJ = '12.345.678/0001-95', "
                            "INSCRICAO_ESTADUAL = '110.042.490.114', ENDERECO = 'RUA DAS FLORES', NUMERO = '10', "
                            "BAIRRO = 'CENTRO', CIDADE = 'CAMPINAS', ESTADO = 'SP', CEP = '13010-000', "
                            "TELEFONES = '(19) 3232-1000', EMAIL = 'boasafra@exemplo.com.br' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
        exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ = '98.765.432/0001-10', CONTADOR = 'MARIA CONTADORA', "
                            "CIDADE = 'CAMPINAS', ESTADO = 'SP' where COD_USU = 1"));
        dm->OS_Variavel->refresh();
        socio(1, "JOSE QUE NAO ASSINA", "529.982.247-25", "N");
        kx::clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        anterior = kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &j) {
            visto = j;
            ++previas;
        });
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"), [this](QWidget *, int, const QVariantMap &v) {
            email = v;
            ++emails;
        });
    }
    void TearDown() override
    {
        kx::print::setTextPreviewHandler(anterior);
        kx::clock::clearFixed();
        FiscalTest::TearDown();
    }

    void socio(int codigo, const char *nome, const char *cpf, const char *assina)
    {
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, CI, ASSINA) "
                            "values (7, :p0, :p1, :p2, :p3, :p4)"),
             {codigo, QString::fromLatin1(nome), QString::fromLatin1(cpf), QStringLiteral("MG-12.345.678"),
              QString::fromLatin1(assina)});
    }

    static QString pagina(const kx::print::TextPrintJob &job, int p)
    {
        QStringList linhas;
        for (int l = 1; l <= job.linesPerPage(); ++l)
            linhas << job.lineText(p, l);
        return linhas.join(QLatin1Char('\n'));
    }

    kx::print::TextPreviewHandler anterior;
    kx::print::TextPrintJob visto;
    int previas = 0, emails = 0;
    QVariantMap email;
};

TEST_F(DeclaracaoTest, SemSocioQueAssinaAvisaENadaImprime)
{
    dialogos.answer(kx::ui::Button::Ok);
    imprimeDeclaracaoConjunta(nullptr);
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Não foi encontrado sócio que assina pela empresa, cadastre "
                                                           "o sócio no cadastro de empresas e depois retorne."));
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(emails, 0);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("DeclaracaoConjunta.pdf"))));
}

// Three copies, one page each, 88 lines of 96 columns at eight lines per
// inch; only the partners marked to sign; the place and the date written out;
// then the PDF attached to the e-mail to the company.
TEST_F(DeclaracaoTest, TresViasComOsSociosQueAssinamEOEmail)
{
    socio(2, "ANA QUE ASSINA", "111.444.777-35", "S");
    socio(3, "JOAO TAMBEM ASSINA", "390.533.447-05", "S");
    imprimeDeclaracaoConjunta(nullptr);
    ASSERT_EQ(previas, 1);
    ASSERT_EQ(visto.pageCount(), 3);
    EXPECT_EQ(visto.linesPerPage(), 88);
    EXPECT_EQ(visto.columns(), 96);
    EXPECT_EQ(visto.linesPerInch(), 8);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const QString texto = pagina(visto, p);
        EXPECT_TRUE(texto.contains(QStringLiteral("D E C L A R A C A O   C O N J U N T A"))) << "accents folded";
        for (const char *t : {"BOA SAFRA LTDA", "12.345.678/0001-95", "110.042.490.114", "Nome: ANA QUE ASSINA",
                              "CPF: 111.444.777-35   Identidade: MG-12.345.678", "Nome: JOAO TAMBEM ASSINA",
                              "RUA DAS FLORES, 10 - CENTRO - CAMPINAS/SP - CEP 13010-000", "(19) 3232-1000",
                              "CAMPINAS, 05 de Marco de 2024.", "MARIA CONTADORA", "98.765.432/0001-10"})
            EXPECT_TRUE(texto.contains(QLatin1String(t))) << t;
        EXPECT_FALSE(texto.contains(QStringLiteral("JOSE QUE NAO ASSINA")));
        EXPECT_EQ(visto.lineText(p, 87).trimmed(), QStringLiteral("%1a via").arg(p));
        for (int l = 1; l <= 88; ++l)
            EXPECT_LE(visto.lineText(p, l).size(), 96) << l;
    }
    const QString pdf = program.filePath(QStringLiteral("DeclaracaoConjunta.pdf"));
    EXPECT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(emails, 1);
    EXPECT_EQ(email.value(QStringLiteral("anexos")).toStringList(), QStringList{pdf});
    EXPECT_EQ(email.value(QStringLiteral("para")).toString(), QStringLiteral("boasafra@exemplo.com.br"));
}

// A long list of signing partners runs on to another page of the same copy
// instead of falling off the page.
TEST_F(DeclaracaoTest, MuitosSociosContinuamNaPaginaSeguinte)
{
    for (int s = 0; s < 9; ++s)
        socio(10 + s, QStringLiteral("SOCIO %1").arg(s).toLatin1().constData(), "111.444.777-35", "S");
    const DadosDeclaracao d = dadosDeclaracao(*dm, Company, QDate(2024, 3, 5));
    ASSERT_EQ(d.socios.size(), 9u);
    kx::print::TextPrintJob job;
    escreveDeclaracaoConjunta(job, d);
    ASSERT_EQ(job.pageCount() % ViasDeclaracao, 0);
    const int porVia = job.pageCount() / ViasDeclaracao;
    EXPECT_GE(porVia, 2);
    QString primeira;
    for (int p = 1; p <= porVia; ++p)
        primeira += pagina(job, p);
    EXPECT_EQ(primeira.count(QStringLiteral("Nome: SOCIO ")), 9);
    EXPECT_EQ(primeira.count(QStringLiteral("CPF: 111.444.777-35\n")), 9) << "each partner's signature";
}

} // namespace
