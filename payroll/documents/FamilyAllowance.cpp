#include "payroll/documents/FamilyAllowance.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "payroll/SalarioFamilia.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

QString repete(int n, char c)
{
    return QString(n, QLatin1Char(c));
}

// Bars at the given box columns of an otherwise empty line.
LinhaMoldura celulasVazias(int linha, std::initializer_list<int> barras)
{
    QList<Trecho> t;
    for (int b : barras)
        t << Trecho{b, QStringLiteral("|")};
    return dados(linha, t);
}

// A rule of dashes with bars at the given box columns.
LinhaMoldura regraTabela(int linha, std::initializer_list<int> barras)
{
    QList<Trecho> t;
    for (int b : barras)
        t << Trecho{b, QStringLiteral("|")};
    return separador(linha, t);
}

QString enderecoEmpresa(const Ficha &empresa, bool impressora)
{
    auto e = [&](const char *c) {
        const QString v = empresa.texto(QLatin1String(c));
        return (impressora ? TextoImpressora(v) : v).trimmed();
    };
    return QStringLiteral(" Endereco: ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO") + QLatin1Char(' ')
           + e("COMPLEMENTO") + QStringLiteral(", ") + e("BAIRRO") + QStringLiteral(", ") + e("CIDADE")
           + QStringLiteral(", ") + e("ESTADO");
}

} // namespace

void FichaSalarioFamilia::preparaPagina(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(88);
    job.setColumns(termo ? 96 : 160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(termo ? 12 : 20);
    job.setFoldAccents(true);
}

QList<Ficha> FichaSalarioFamilia::filhos(const Ficha &empregado) const
{
    QList<Ficha> l;
    for (const Ficha &d : dependentes.value(empregado.aparado(QStringLiteral("MAT"))))
        if (filhoComSalarioFamilia(d.data(QStringLiteral("DT_NASC")), referencia))
            l << d;
    return l;
}

QString FichaSalarioFamilia::localEData(const Ficha &empresa) const
{
    const QString d = emissao.toString(QStringLiteral("dd/MM/yyyy"));
    return TextoImpressora(empresa.texto(QStringLiteral("CIDADE"))).trimmed() + QStringLiteral(" - ")
           + empresa.aparado(QStringLiteral("ESTADO")) + QStringLiteral(", ") + d.left(2) + QStringLiteral(" de ")
           + MostraMes(emissao).trimmed() + QStringLiteral(" de ") + d.mid(6, 4);
}

Quadro FichaSalarioFamilia::pagina(const Ficha &empregado, const Ficha &empresa, const QList<Ficha> &nove,
                                   int primeiro) const
{
    return termo ? termoDeResponsabilidade(empregado, empresa, nove) : ficha(empregado, empresa, nove, primeiro);
}

Quadro FichaSalarioFamilia::ficha(const Ficha &empregado, const Ficha &empresa, const QList<Ficha> &nove,
                                  int primeiro) const
{
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    Quadro q{regra(0, QLatin1Char('-')),
             dados(1, {{3, QStringLiteral("FICHA  DE  SALARIO-FAMILIA")}}),
             separador(2),
             dados(3, {{2, QStringLiteral("  Empresa: ") + empresa.texto(QStringLiteral("RAZAO_SOCIAL"))
                               + QStringLiteral("       CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
             dados(4, {{2, enderecoEmpresa(empresa, false)}}),
             separador(5),
             dados(6, {{2, QStringLiteral(" Nome do Segurado: ") + empregado.texto(QStringLiteral("EMPREGADO"))
                               + QStringLiteral(" (") + f("MAT") + QStringLiteral(")       CTPS: ") + f("NCTPS")
                               + QLatin1Char('/') + f("SCTPS") + QLatin1Char('-') + f("ECTPS")
                               + QStringLiteral("  Admissao: ") + f("ADMISSAO") + QStringLiteral("  Demissao: ")
                               + empregado.texto(QStringLiteral("DEMISSAO"))}}),
             dados(7, {{2, repete(127, '=')}}),
             dados(8, {{10, QStringLiteral("FILHOS MENORES DE 14 ANOS OU INVALIDOS - (DADOS EXTRAIDOS DAS CERTIDOES)")}}),
             separador(9),
             dados(10, {{2, QStringLiteral("ORDEM")}, {7, QStringLiteral("|")}, {13, QStringLiteral("NOME DO FILHO")},
                        {50, QStringLiteral("|")}, {52, QStringLiteral("NASCIMENTO")}, {63, QStringLiteral("|")},
                        {64, QStringLiteral("DATA ENTREGA")}, {76, QStringLiteral("|")},
                        {81, QStringLiteral("LOCAL DE NASCIMENTO")}, {104, QStringLiteral("|")},
                        {106, QStringLiteral("VISTO DA FISCALIZACAO")}}),
             regraTabela(11, {7, 50, 63, 76, 104})};
    int l = 12;
    for (int vaga = 0; vaga < vagas; ++vaga, l += 3) {
        if (vaga < nove.size()) {
            const Ficha &d = nove.at(vaga);
            auto t = [&d](const char *c) { return d.texto(QLatin1String(c)); };
            q << dados(l, {{2, QLatin1Char(' ') + StrZero(QString::number(primeiro + vaga), 2) + QStringLiteral("  |")},
                           {8, t("NOME"), 41}, {49, QStringLiteral(" | ")}, {52, t("DT_NASC"), 10},
                           {62, QStringLiteral(" | ")}, {65, t("DT_ENTREGA"), 10}, {75, QStringLiteral(" | ")},
                           {78, t("LOCAL_REG"), 25}, {103, QStringLiteral(" |")}})
              << dados(l + 1, {{2, QStringLiteral("     | CARTORIO:")},
                               {18, (t("CARTORIO").leftJustified(14, QLatin1Char(' '), true) + QStringLiteral(" REGISTRO:")
                                     + t("REGISTRO").leftJustified(7, QLatin1Char(' '), true) + QStringLiteral(" | LIVRO:")
                                     + t("LIVRO").leftJustified(4, QLatin1Char(' '), true) + QStringLiteral(" | FOLHA:")
                                     + t("FOLHA").leftJustified(4, QLatin1Char(' '), true) + QStringLiteral(" | DT.BAIXA:")
                                     + t("DT_BAIXA").leftJustified(16, QLatin1Char(' '), true) + QStringLiteral(" |")),
                                110}});
        } else {
            q << celulasVazias(l, {7, 50, 63, 76, 104}) << celulasVazias(l + 1, {7, 50, 63, 76, 104});
        }
        q << regraTabela(l + 2, {7, 50, 63, 76, 104});
    }
    const int base = l; // line 42 of the page
    q << dados(base, {{2, repete(127, '=')}});
    for (int i = 0; i < 9; ++i)
        q << celulasVazias(base + 1 + 2 * i, {50, 100});
    q << dados(base + 2, {{2, QStringLiteral(" Valor do SF em ___/___/_____")}, {35, QStringLiteral("R$___________")},
                          {50, QStringLiteral("|")}, {53, QStringLiteral("VALOR TOTAL DOS SALARIOS A PAGAR:")},
                          {100, QStringLiteral("| Observacoes")}});
    for (int i = 1; i < 9; ++i)
        q << dados(base + 2 + 2 * i, {{2, QStringLiteral(" Alterado")}, {15, QStringLiteral("em ___/___/_____")},
                                      {35, QStringLiteral("R$___________")}, {50, QStringLiteral("|")},
                                      {53, QStringLiteral("A partir de ___/___/_____")}, {82, QStringLiteral("R$___________")},
                                      {100, QStringLiteral("|")}});
    const int fim = base + 19; // line 61
    q << separador(fim) << vazia(fim + 1) << vazia(fim + 2) << vazia(fim + 3)
      << dados(fim + 4, {{2, QLatin1Char(' ') + localEData(empresa), 81}, {83, repete(45, '-')}})
      << vazia(fim + 5) << dados(fim + 6, {{109, QStringLiteral("Assinatura")}}) << regra(fim + 7);
    return q;
}

Quadro FichaSalarioFamilia::termoDeResponsabilidade(const Ficha &empregado, const Ficha &empresa,
                                                    const QList<Ficha> &nove) const
{
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    Quadro q{regra(0, QLatin1Char('-')),
             dados(1, {{2, QStringLiteral(" TERMO DE RESPONSABILIDADE")}}),
             dados(2, {{30, QStringLiteral("CONCESSAO DE SALARIO-FAMILIA PORTARIA No. MPAS - 3040/82)")}}),
             separador(3),
             dados(4, {{2, QStringLiteral("  Empresa: ") + TextoImpressora(empresa.texto(QStringLiteral("RAZAO_SOCIAL")))
                               + QStringLiteral("       CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
             dados(5, {{2, enderecoEmpresa(empresa, true)}}),
             separador(6),
             dados(7, {{2, QStringLiteral(" Nome do Segurado:") + empregado.texto(QStringLiteral("EMPREGADO"))
                               + QLatin1Char('(') + f("MAT") + QStringLiteral(")         CTPS:") + f("NCTPS")
                               + QLatin1Char('/') + f("SCTPS") + QLatin1Char('-') + f("ECTPS")}}),
             dados(8, {{2, repete(86, '=')}}),
             dados(9, {{37, QStringLiteral("B E N E F I C I A R I O S")}}),
             separador(10),
             dados(11, {{2, QStringLiteral(" Nome do Filho(a)")}, {70, QStringLiteral("| DATA NASCIMENTO")}}),
             regraTabela(12, {70})};
    int l = 13;
    for (int vaga = 0; vaga < vagas; ++vaga, l += 2) {
        if (vaga < nove.size())
            q << dados(l, {{2, QLatin1Char(' ')
                                   + (nove.at(vaga).texto(QStringLiteral("NOME")).leftJustified(66, QLatin1Char(' '), true)
                                      + QStringLiteral(" |    ") + nove.at(vaga).texto(QStringLiteral("DT_NASC")))}});
        else
            q << celulasVazias(l, {70});
        q << regraTabela(l + 1, {70});
    }
    // l is line 34 of the page
    const int b = l;
    q << dados(b, {{2, repete(86, '=')}})
      << dados(b + 1, {{2, QStringLiteral("      Pelo presente Termo de Responsabilidade, declaro estar ciente  de  que  deverei")}})
      << dados(b + 2, {{2, QStringLiteral(" comunicar de imediato a ocorrencia dos seguintes fatos ou ocorrencias que determinam")}})
      << dados(b + 3, {{2, QStringLiteral(" a perda do direito de salario-familia.")}})
      << vazia(b + 4)
      << dados(b + 5, {{2, QStringLiteral("  - Obito do filho;")}})
      << dados(b + 6, {{2, QStringLiteral("  - Cessacao da invalidez de filho invalido;")}})
      << dados(b + 7, {{2, QStringLiteral("  - Sentenca judicial que determine o  pagamento  a  outrem  (casos  de  desquite  ou")}})
      << dados(b + 8, {{2, QStringLiteral("    separacao, abandono de filho ou perda do patrio poder)")}})
      << vazia(b + 9)
      << dados(b + 10, {{2, QStringLiteral("      Estou ciente, ainda, de que a falta de cumprimento do compromisso ora assumido,")}})
      << dados(b + 11, {{2, QStringLiteral(" alem de obrigar a devolucao das importancias recebidas indevidamente, sujeitar-me as")}})
      << dados(b + 12, {{2, QStringLiteral(" as penalidades previstas no art. 171 do Codigo Penal e a  rescisao  do  contrato  de")}})
      << dados(b + 13, {{2, QStringLiteral(" trabalho,por justa causa,nos termos do art.482 da Consolidacao das Leis de Trabalho.")}})
      << separador(b + 14) << celulasVazias(b + 15, {56})
      << dados(b + 16, {{2, QLatin1Char(' ') + localEData(empresa), 54}, {56, QStringLiteral("|")}});
    for (int i = 17; i <= 21; ++i)
        q << celulasVazias(b + i, {56});
    q << dados(b + 22, {{2, QLatin1Char(' ') + repete(52, '-') + QStringLiteral(" |")}})
      << dados(b + 23, {{22, QStringLiteral("Assinatura")}, {56, QStringLiteral("|")}, {65, QStringLiteral("Polegar Direito")}})
      << regra(b + 24);
    return q;
}

void FichaSalarioFamilia::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    const QList<Ficha> todos = filhos(empregado);
    // Nine to a page; the tenth child on goes on to a further page of the copy.
    QList<QList<Ficha>> paginas;
    for (qsizetype i = 0; i < todos.size(); i += vagas)
        paginas << todos.mid(i, vagas);
    if (paginas.isEmpty())
        paginas << QList<Ficha>();
    bool primeira = true;
    for (int via = 1; via <= vias; ++via) {
        for (qsizetype p = 0; p < paginas.size(); ++p) {
            if (!primeira)
                job.newPage();
            primeira = false;
            imprimeQuadro(job, moldura(), pagina(empregado, empresa, paginas.at(p), int(p) * vagas + 1), 3);
        }
    }
}

} // namespace kx::payroll::documentos
