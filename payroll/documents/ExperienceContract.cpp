#include "payroll/documents/ExperienceContract.h"

#include "common/DateRoutines.h"
#include "payroll/documents/HarvestContract.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

constexpr int LinhasContrato = 88; // the page's lines

// "|" then the text from position 8 (the paragraphs' indent).
QString recuo(const QString &t, int posicao = 8)
{
    return QLatin1Char('|') + QString(posicao - 2, QLatin1Char(' ')) + t;
}

const char *const ObrigacoesLinhas[] = {
    "| obrigando-se a cumprir todas as ordens, cartas, avisos ou circulares relativas as",
    "| funções acima, sendo que a recusa em executar qualquer destes serviços constituirá",
    "| falta grave por parte do(a) CONTRATADO(A);",
};
const char *const EfetivoLinhas[] = {
    "|      Durante a vigência deste contrato, em obediência à legislação e por conveniência",
    "| de sua organização interna, o CONTRATANTE dispensará ao CONTRATADO(A) o mesmo trata-",
    "| mento dado aos seus empregados efetivos;",
};
const char *const OitavaLinhas[] = {
    "|      O(A) CONTRATADO(A) foi admitido(a) para trabalhar em qualquer frente de trabalho",
    "| que a empresa tenha contratada dentro do estado, podendo ser transferido(a) sempre que",
    "| o bom andamento dos serviços da empresa assim o exigir.",
};

} // namespace

QString ContratoExperiencia::avisoSemSalario(const Ficha &empregado)
{
    return QStringLiteral("Falta preencher o salário admissional no cadastro do empregado: \r")
           + empregado.aparado(QStringLiteral("EMPREGADO"));
}

bool ContratoExperiencia::menorDeIdade(const Ficha &empregado, const QDate &competencia)
{
    const QDate nascimento = empregado.data(QStringLiteral("DAT_NAS"));
    return nascimento.isValid() && IdadeEm(nascimento, QDate(competencia.year(), competencia.month(), 1)) < 18;
}

QList<Quadro> ContratoExperiencia::paginas(const Ficha &empregado, const Ficha &empresa,
                                           const QString &responsavelNome) const
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    QList<Quadro> paginas{Quadro()};
    int n = 2;
    // A line past the page goes on to the next after "-" rules, as the added
    // clauses' break does; the closing rule may take the page's last line.
    auto poe = [&](LinhaMoldura l, bool ultima = false) {
        if (n > (ultima ? LinhasContrato : LinhasContrato - 1)) {
            paginas.last() << regra(LinhasContrato, QLatin1Char('-'));
            paginas << Quadro{regra(2, QLatin1Char('-'))};
            n = 3;
        }
        l.linha = n++;
        paginas.last() << l;
    };
    auto linha = [&](const QString &t) { poe(dados(0, {{1, t}})); };
    auto fixas = [&](const char *const (&ls)[3]) {
        for (const char *l : ls)
            linha(QString::fromUtf8(l));
    };
    auto branco = [&] { poe(vazia(0)); };
    auto regraDe = [&](QChar c) { poe(regra(0, c)); };

    const QDate admissao = empregado.data(QStringLiteral("ADMISSAO"));
    const int exp1 = empregado.texto(QStringLiteral("EXP1")).toInt();
    const int exp2 = empregado.texto(QStringLiteral("EXP2")).toInt();

    regraDe(QLatin1Char('='));
    linha(temporario ? QStringLiteral("| CONTRATO INDIVIDUAL DE TRABALHO") : QStringLiteral("| CONTRATO DE EXPERIÊNCIA DE TRABALHO"));
    branco();
    linha(recuo(temporario ? QStringLiteral("Pelo presente  instrumento  particular  de  Contrato  Individual  de  Trabalho, a")
                           : QStringLiteral("Pelo presente instrumento particular de Contrato de  Experiência  de  Trabalho, a")));
    const QString linhaEmpresa = linhasContrato::empresa(empresa);
    if (!linhaEmpresa.isEmpty())
        linha(linhaEmpresa);
    else
        ++n; // the line stays empty, without its frame
    linha(QStringLiteral("| sito a ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO") + QLatin1Char(' ') + e("COMPLEMENTO")
          + QStringLiteral(", ") + e("BAIRRO") + QStringLiteral(", ") + e("CIDADE") + QLatin1Char('-') + e("ESTADO")
          + QStringLiteral(" ,CEP.") + e("CEP") + QLatin1Char(','));
    linha(QStringLiteral("| representada neste ato adiante designada como CONTRATANTE, e o"));
    linha(linhasContrato::empregado(empregado));
    linha(QStringLiteral("| residente a ") + f("ENDERECO") + QStringLiteral(", ") + f("BAIRRO") + QStringLiteral(", ") + f("CIDADE")
          + QLatin1Char('-') + f("UF") + QStringLiteral(" ,CEP.") + f("CEP") + QLatin1Char(','));
    linha(QStringLiteral("| adiante designado como CONTRATADO(A), ficando justo e contratados o seguinte:"));
    branco();
    linha(QStringLiteral("| CLÁUSULA PRIMEIRA"));
    if (!temporario) {
        linha(recuo(QStringLiteral("O(A) CONTRATADO(A), trabalhara a titulo provisório  e  de  experiência,  conforme")));
        linha(QStringLiteral("| Letra C $2o. do Art. 443 da CLT, para o CONTRATANTE no cargo de:"));
        linha(QStringLiteral("| ") + f("CARGO") + QStringLiteral(" e função de ") + f("FUNCAO") + QLatin1Char(','));
    } else {
        linha(recuo(QStringLiteral("O(A) CONTRATADO(A), trabalhara até ao final deste contrato  de  trabalho  para  o")));
        linha(QStringLiteral("| CONTRATANTE na cargo de ") + f("CARGO") + QStringLiteral(" e função de ") + f("FUNCAO") + QLatin1Char(','));
    }
    fixas(ObrigacoesLinhas);
    branco();
    linha(QStringLiteral("| CLÁUSULA SEGUNDA"));
    linha(recuo(QStringLiteral("O CONTRATANTE pagara pontualmente ao CONTRATADO(A), o salário de")));
    linha(linhasContrato::salario(empregado, QLatin1Char(';')));
    branco();
    linha(QStringLiteral("| CLÁUSULA TERCEIRA"));
    linha(recuo(QStringLiteral("O contratante deduzirá de seus salários, além dos descontos legais a  importância")));
    linha(QStringLiteral("| dos danos por ventura causados pelo CONTRATADO(A) decorrente de dolo, de  imprudência,"));
    linha(QStringLiteral("| de negligência ou imperícia, conforme $1o. do Art.462 da CLT;"));
    branco();
    linha(QStringLiteral("| CLÁUSULA QUARTA"));
    for (const QString &h : horario ? horario(empregado) : QStringList())
        linha(QStringLiteral("| ") + h);
    branco();
    linha(QStringLiteral("| CLÁUSULA QUINTA"));
    if (exp1 >= 1)
        linha(QStringLiteral("|      A duração do presente contrato é de ") + QString::number(exp1) + QStringLiteral(" dias, até ")
              + admissao.addDays(exp1 - 1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
    else
        linha(QStringLiteral("|      O presente não tem prazo de experiência"));
    branco();
    linha(QStringLiteral("| CLÁUSULA SEXTA"));
    if (!temporario) {
        fixas(EfetivoLinhas);
    } else {
        linha(recuo(QStringLiteral("No término da experiência, permanecendo o empregado ao serviço  da  empresa,  sem")));
        linha(QStringLiteral("| que haja expressa  manifestacão  em  contrario, considerar-se-ao  em  vigor  todas  as"));
        linha(QStringLiteral("| cláusulas deste instrumento  que  não  sejam  incompatíveis  com  menção  especial  do"));
        linha(QStringLiteral("| estabelecimento na II parte do item 1º e nos itens 2º, 3º, 4º e 5º;"));
    }
    branco();
    linha(QStringLiteral("| CLÁUSULA SÉTIMA"));
    if (!temporario) {
        linha(recuo(QStringLiteral("Aplicam-se a este instrumento todas as normas relativas aos contratos  por  prazo")));
        linha(QStringLiteral("| determinado, em caso de rescisão antecipada por Justa Causa, obedecendo o  dispositivo"));
        linha(QStringLiteral("| 482 da CLT;"));
    } else {
        fixas(EfetivoLinhas);
    }
    branco();

    if (clausulaOitava) {
        linha(QStringLiteral("| CLÁUSULA OITAVA"));
        fixas(OitavaLinhas);
    }
    int linhasOutras = 0;
    for (const QStringList &o : outras)
        linhasOutras += o.size();
    if (linhasOutras >= 10) {
        regraDe(QLatin1Char('-'));
        paginas << Quadro();
        n = 2;
        regraDe(QLatin1Char('-'));
    }
    static const char *const titulos[2][3] = {
        {"| CLÁUSULA OITAVA", "| CLÁUSULA NONA", "| CLÁUSULA DECIMA"},
        {"| CLÁUSULA NONA", "| CLÁUSULA DECIMA", "| CLÁUSULA DECIMA PRIMEIRA"},
    };
    for (int i = 0; i < 3; ++i) {
        if (outras.at(i).join(QLatin1Char('\n')).trimmed().isEmpty())
            continue;
        linha(QString::fromUtf8(titulos[clausulaOitava ? 1 : 0][i]));
        for (const QString &l : outras.at(i))
            linha(QStringLiteral("| ") + l);
        branco();
    }

    auto assinantes = [&] {
        poe(linhasContrato::assinaturas(0));
        poe(linhasContrato::nomes(0, empresa, empregado));
        poe(dados(0, {{18, QStringLiteral("CONTRATANTE")}, {61, QStringLiteral("CONTRATADO(A)")}}));
        branco();
        poe(linhasContrato::assinaturas(0));
        poe(dados(0, {{1, QStringLiteral("| Testemunha 1:")}, {47, QStringLiteral("Testemunha 2:")}}));
    };
    auto responsavelLinhas = [&] {
        if (responsavelNome.trimmed().isEmpty())
            return;
        branco();
        poe(dados(0, {{47, QString(42, QLatin1Char('_'))}}));
        poe(dados(0, {{34, QStringLiteral("Responsável: ")}, {47, responsavelNome}}));
    };

    branco();
    linha(recuo(QStringLiteral("E por assim terem justos e contratados, assinam as partes  o  presente  contrato,")));
    linha(QStringLiteral("| depois de lido e achado conforme, em 2(duas) vias de igual teor impressas  eletronica-"));
    linha(QStringLiteral("| mente com as testemunhas abaixo para que produza desde já, seus legais efeitos."));
    branco();
    poe(linhasContrato::localData(0, empresa, admissao));
    branco();
    branco();
    assinantes();
    responsavelLinhas();

    if (exp2 >= 1) {
        regraDe(QLatin1Char('='));
        n += 3;
        regraDe(QLatin1Char('='));
        linha(QStringLiteral("| TERMO DE PRORROGACAO:"));
        linha(recuo(QStringLiteral("Fica este Contrato  de  Experiencia  de  Trabalho  prorrogado,  de  acordo  com  o"), 7));
        linha(QStringLiteral("| dispositivo 445 da CLT, por um novo periodo de ") + QString::number(exp2) + QStringLiteral(" dias, até ")
              + admissao.addDays(exp1 + exp2 - 1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
        branco();
        branco();
        assinantes();
        responsavelLinhas();
    }
    poe(regra(0), true);
    return paginas;
}

void ContratoExperiencia::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    if (empregado.valor(QStringLiteral("SB")) <= 0 && aviso)
        aviso(avisoSemSalario(empregado));
    const QString nome = responsavel ? responsavel(empregado) : QString();
    const QList<Quadro> paginasDaVia = paginas(empregado, empresa, nome);
    for (int via = 1; via <= vias; ++via) {
        for (int p = 0; p < paginasDaVia.size(); ++p) {
            if (!paginaEmBranco(job))
                job.newPage();
            imprimeQuadro(job, moldura, paginasDaVia.at(p), 0);
        }
    }
}

} // namespace kx::payroll::documentos
