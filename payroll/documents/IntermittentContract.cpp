#include "payroll/documents/IntermittentContract.h"

#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "payroll/documents/ExperienceContract.h"
#include "payroll/documents/HarvestContract.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

const LinhaFixa PrimeiraPagina[] = {
    {3, "| CONTRATO DE TRABALHO INTERMITENTE"},
    {5, "|      Pelo presente instrumento  particular de  Contrato  de  Trabalho  Intermitente, a"},
    {8, "| representada neste ato adiante designada como EMPREGADOR, e o"},
    {11, "| adiante designado como EMPREGADO(A), ficando justo e contratados o seguinte:"},
    {13, "| CLÁUSULA 1ª - DA FUNÇÃO"},
    {14, "| O EMPREGADO se compromete a prestar seus serviços junto ao quadro de  funcionários  do"},
    {16, "| § 1º. O EMPREGADO executará as tarefas que lhe forem repassadas pelo EMPREGADOR, por"},
    {17, "| meio de ordens verbais ou escritas, desde que sejam lícitas, possíveis e"},
    {18, "| compatíveis com a sua função:"},
    {19, "| § 2º. O EMPREGADOR poderá transferir o EMPREGADO para outra função, desde que haja o"},
    {20, "| consentimento deste ou nas hipóteses previstas em lei, sem prejuízo da remuneração"},
    {21, "| ajustada."},
    {22, "| § 3º. Fora dessas hipóteses, poderá ser reconhecido o desvio de função, com o pagamento"},
    {23, "| ao EMPREGADO das diferenças e demais valores que lhe forem devidos em razão da função"},
    {24, "| efetivamente exercida."},
    {26, "| CLÁUSULA 2ª - DO LOCAL DE TRABALHO"},
    {27, "| O EMPREGADO desempenhará as suas atribuições no seguinte endereço:"},
    {29, "| § 1º. Os locais de prestação dos serviços poderão ser alterados, em caráter provisório"},
    {30, "| ou definitivo, com a anuência do EMPREGADO ou nas hipóteses previstas em lei,"},
    {31, "| observadas as garantias legais."},
    {32, "| § 2º. A alteração do regime presencial para o de teletrabalho somente ocorrerá por"},
    {33, "| mútuo acordo, registrado em aditivo contratual, e a do teletrabalho para o presencial,"},
    {34, "| garantindo-se ao EMPREGADO o prazo mínimo de 15 (quinze) dias, contados  a  partir  da"},
    {35, "| comunicação do EMPREGADOR, também será registrada em aditivo contratual."},
    {37, "| CLÁUSULA 3ª - DA JORNADA DE TRABALHO"},
    {38, "| O EMPREGADOR convocará o EMPREGADO, por qualquer meio de comunicação eficaz, para a"},
    {39, "| prestação de serviços,com 3 (três) dias corridos de antecedência, informando qual será"},
    {40, "| a jornada."},
    {41, "| § 1º. Recebida a convocação,o EMPREGADO possui 24(vinte e quatro) horas para responder"},
    {42, "| ao chamado, presumindo-se, no silêncio, a recusa."},
    {43, "| § 2º. O EMPREGADO poderá recusar a oferta, sem que a recusa descaracterize a"},
    {44, "| subordinação para fins do contrato de trabalho intermitente."},
    {45, "| § 3º. Aceito o chamado, as partes apenas poderão cancelar a prestação do  trabalho  se"},
    {47, "| § 4º. Em caso de cancelamento do trabalho pelo EMPREGADOR, em descumprimento ao  prazo"},
    {48, "| previsto,    este    deverá    pagar    ao    EMPREGADO    multa    correspondente   à"},
    {50, "| § 5º. O EMPREGADO que cancelar o trabalho aceito fora do prazo previsto responderá"},
    {51, "| pelos prejuízos que causar ao EMPREGADOR."},
    {52, "| § 6º. A jornada não poderá ultrapassar os limites  constitucionais  de  8(oito)  horas"},
    {53, "| diárias e 44 (quarenta e quatro) horas semanais."},
    {55, "| CLÁUSULA 4ª - DO PRAZO DO CONTRATO"},
    {56, "| O presente contrato é celebrado por prazo indeterminado, na modalidade intermitente,"},
    {57, "| com períodos de prestação de serviços alternados com períodos de inatividade."},
    {59, "| CLÁUSULA 5ª - DA REMUNERAÇÃO"},
    {60, "| A título de contraprestação por seus serviços, o  EMPREGADO  perceberá  o  salário  de"},
    {62, "| a ser abatido pelos descontos legais e pelos adiantamentos eventualmente concedidos."},
    {63, "| § 1º. Ao final de cada período de prestação de serviço, o EMPREGADO receberá de"},
    {64, "| imediato a remuneração, as férias proporcionais com acréscimo de um terço, o décimo"},
    {65, "| terceiro salário proporcional, o repouso semanal remunerado e os adicionais legais"},
    {66, "| devidos."},
    {67, "| § 2º. Na hipótese de o período de convocação exceder um mês, o pagamento das parcelas"},
    {68, "| acima não poderá ser estipulado por período superior a um mês."},
    {69, "| § 3º. O pagamento será efetuado em dinheiro, no local onde o trabalho foi prestado."},
    {70, "| § 4º. O EMPREGADO receberá o mesmo salário pago aos demais empregados que exerçam a"},
    {71, "| mesma função, e a remuneração do trabalho noturno será superior à do diurno, nos"},
    {72, "| termos da lei."},
    {73, "| § 5º. Nenhuma alteração de função, de local ou de cláusula deste contrato reduzirá a"},
    {74, "| remuneração do EMPREGADO, salvo nas hipóteses permitidas em lei."},
    {75, "| § 6º. Sendo o salário pago em parte por meio de utilidades, a parcela paga em dinheiro"},
    {76, "| não poderá ser inferior a 30% (trinta por cento) do valor do salário mínimo vigente."},
    {77, "| § 7º. O EMPREGADO receberá, ainda, os adicionais previstos para a sua categoria"},
    {78, "| profissional e os decorrentes das condições em que o trabalho for prestado, nos"},
    {79, "| termos da lei e das normas coletivas."},
};

const LinhaFixa SegundaPagina[] = {
    {2, "| CLÁUSULA 6ª - DA DISCIPLINA"},
    {3, "| O EMPREGADO deverá manter conduta compatível com as normas de disciplina, de ética"},
    {4, "| profissional e de segurança previstas na legislação brasileira e nas normas internas"},
    {5, "| do EMPREGADOR."},
    {6, "| § 1º. No ato da assinatura deste contrato, o EMPREGADO será informado das regras de"},
    {7, "| conduta adotadas pelo EMPREGADOR e receberá uma cópia do regulamento interno da"},
    {8, "| empresa, se houver."},
    {9, "| § 2º. Cometida pelo EMPREGADO qualquer violação disciplinar, especialmente as faltas"},
    {10, "| previstas no art. 482 da Consolidação das Leis do Trabalho - CLT (Decreto-Lei n.5.452,"},
    {11, "| de 1º de maio de 1943), o EMPREGADOR poderá rescindir este contrato, com justa causa."},
    {13, "| CLÁUSULA 7ª - DAS CONDUTAS CONTRA O EMPREGADOR"},
    {14, "| O EMPREGADO deverá reparar os danos que causar ao EMPREGADOR, por dolo ou culpa, no"},
    {15, "| exercício de suas funções."},
    {16, "| Parágrafo único. O valor dos danos poderá ser descontado da remuneração do EMPREGADO,"},
    {17, "| nos termos do art. 462, § 1º, da CLT."},
    {19, "| CLÁUSULA 8ª - DA CONTRIBUIÇÃO SINDICAL"},
    {20, "| A contribuição sindical será descontada da folha de pagamento do EMPREGADO somente"},
    {21, "| quando por ele prévia e expressamente autorizada."},
    {23, "| CLÁUSULA 9ª - DA RESCISÃO"},
    {24, "| Qualquer das partes poderá rescindir o presente contrato sem justa causa, mediante o"},
    {25, "| pagamento das verbas devidas e observados os prazos de aviso prévio previstos nos"},
    {26, "| parágrafos seguintes."},
    {27, "| § 1º. Decorrido o prazo de  1(um)  ano  sem  qualquer  convocação  do  EMPREGADO  pelo"},
    {28, "| EMPREGADOR, contado a partir da data da celebração do contrato, da última convocação"},
    {29, "| ou do último dia de prestação de serviços, o que for mais recente, será considerado"},
    {30, "| rescindido de pleno direito o presente contrato."},
    {31, "| § 2º. Ressalvadas as hipóteses de justa causa e de rescisão indireta, respectivamente"},
    {32, "| previstos nos artigos 482 e 483, da Consolidação das Leis do Trabalho-CLT (Decreto-Lei"},
    {33, "| n.5.452, de 1º de maio de 1943), com a extinção do contrato serão devidas ao EMPREGADO"},
    {34, "| as seguintes verbas rescisórias:"},
    {35, "| I - pela metade:"},
    {36, "| a) o aviso prévio indenizado, calculado conforme o art. 452-F da CLT, com base na média"},
    {37, "| dos valores recebidos pelo EMPREGADO no curso do contrato de trabalho intermitente,"},
    {38, "| considerados os meses em que recebeu parcelas remuneratórias no intervalo"},
    {39, "| dos últimos 12(doze) meses,ou no período de vigência do contrato,se este for inferior;"},
    {40, "| b) a indenização sobre o saldo do Fundo de Garantia do Tempo de Serviço, prevista"},
    {41, "| no § 1º do art. 18 da Lei federal n. 8.036, de 11 de maio de 1990."},
    {42, "| II - na integralidade, as demais verbas trabalhistas."},
    {43, "| § 3º. A extinção do contrato permite a movimentação da conta"},
    {44, "| vinculada ao FGTS na forma do inciso I-A do art. 20 da Lei federal n. 8.036, de 11  de"},
    {45, "| maio de 1990, limitada em até 80% (oitenta por cento) do valor dos depósitos. Contudo,"},
    {46, "| não autoriza o ingresso no Programa de Seguro-Desemprego."},
    {47, "| § 4º. Verificando-se uma das hipóteses do art.483 da Consolidação das Leis do Trabalho"},
    {48, "| -CLT (Decreto-Lei n.5.452,de 1º de maio de 1943), este contrato poderá ser rescindido,"},
    {49, "| podendo o EMPREGADO pleitear a devida indenização."},
};

const char *const ForoLinhas[] = {
    "| Fica eleito o foro da comarca em que o EMPREGADO prestar os seus serviços para dirimir",
    "| quaisquer dúvidas ou controvérsias decorrentes do presente contrato, com renúncia a",
    "| qualquer outro, por mais privilegiado que seja.",
};

const char *const EncerramentoLinhas[] = {
    "|      E por assim terem justos e contratados, assinam as partes  o  presente  contrato,",
    "| depois de lido e achado conforme, em 2(duas) vias de igual teor impressas  eletronica-",
    "| mente com as testemunhas abaixo para que produza desde já, seus legais efeitos.",
};

// Lines of a page: the last two take the page mark and the rule.
constexpr int LinhasPagina = 88;

LinhaMoldura marcaPagina(int linha, int pagina, int total)
{
    return dados(linha, {{82, QStringLiteral("Pag %1/%2").arg(pagina).arg(total)}});
}

LinhaMoldura fixa(const char *texto)
{
    return dados(0, {{1, QString::fromUtf8(texto)}});
}

} // namespace

QString ContratoIntermitente::numeroPorExtenso(const QString &numero)
{
    QString palavras = ExtensoFeminino(StrToFloatDef(numero.trimmed(), 0));
    if (palavras.startsWith(QLatin1String(" e ")))
        palavras = palavras.mid(3);
    return palavras.trimmed().toUpper();
}

QList<Quadro> ContratoIntermitente::paginas(const Ficha &empregado, const Ficha &empresa) const
{
    namespace lc = linhasContrato;
    Quadro p1;
    p1 << regra(2);
    for (const LinhaFixa &l : PrimeiraPagina)
        p1 << dados(l.linha, {{1, QString::fromUtf8(l.texto)}});
    for (int l : {4, 12, 25, 36, 54, 58, 80})
        p1 << vazia(l);
    const QString linhaEmpresa = lc::empresa(empresa);
    if (!linhaEmpresa.isEmpty())
        p1 << dados(6, {{1, linhaEmpresa}});
    p1 << dados(7, {{1, QStringLiteral("| sito a ") + lc::enderecoEmpresa(empresa)}});
    p1 << dados(9, {{1, lc::empregado(empregado)}}) << dados(10, {{1, lc::residencia(empregado)}});
    p1 << dados(15, {{1, QStringLiteral("| EMPREGADOR, no cargo de ") + empregado.aparado(QStringLiteral("CARGO"))
                             + QStringLiteral(" e função de ") + empregado.aparado(QStringLiteral("FUNCAO")) + QLatin1Char('.')}});
    p1 << dados(28, {{1, QStringLiteral("| ") + lc::enderecoEmpresa(empresa)}});
    p1 << dados(46, {{1, QStringLiteral("| avisarem a outra com antecedência mínima de ") + prazoAviso.trimmed() + QLatin1Char('(')
                             + numeroPorExtenso(prazoAviso) + QStringLiteral(") ") + unidadeAviso.trimmed() + QLatin1Char('.')}});
    p1 << dados(49, {{1, QStringLiteral("| ") + multa.trimmed() + QStringLiteral("%(") + numeroPorExtenso(multa)
                             + QStringLiteral(") por cento da remuneração que seria devida.")}});
    p1 << dados(61, {{1, lc::salario(empregado, QLatin1Char(';'))}});
    p1 << regra(82);

    Quadro p2;
    p2 << regra(1);
    for (const LinhaFixa &l : SegundaPagina)
        p2 << dados(l.linha, {{1, QString::fromUtf8(l.texto)}});
    for (int l : {12, 18, 22})
        p2 << vazia(l);

    // What follows line 49 runs on as blocks; a block that does not fit on
    // the page opens the next, and only a block longer than a page is split.
    QList<Quadro> blocos;
    int numero = 10;
    for (const QStringList &memo : outras) {
        if (memo.join(QLatin1Char('\n')).trimmed().isEmpty())
            continue;
        Quadro b{vazia(0), dados(0, {{1, QStringLiteral("| CLÁUSULA %1ª").arg(numero++)}})};
        for (const QString &l : memo)
            b << dados(0, {{1, QStringLiteral("| ") + l}});
        b << vazia(0);
        blocos << b;
    }
    Quadro foro{vazia(0), dados(0, {{1, QStringLiteral("| CLÁUSULA %1ª - DO FORO").arg(numero)}})};
    for (const char *l : ForoLinhas)
        foro << fixa(l);
    blocos << foro;
    Quadro fim{vazia(0)};
    for (const char *l : EncerramentoLinhas)
        fim << fixa(l);
    fim << vazia(0) << lc::localData(0, empresa, empregado.data(QStringLiteral("ADMISSAO"))) << vazia(0) << vazia(0);
    fim << lc::assinaturas(0) << lc::nomes(0, empresa, empregado);
    fim << dados(0, {{18, QStringLiteral("CONTRATANTE")}, {61, QStringLiteral("CONTRATADO(A)")}}) << vazia(0);
    fim << lc::assinaturas(0) << dados(0, {{3, QStringLiteral("Testemunha 1:")}, {47, QStringLiteral("Testemunha 2:")}})
        << vazia(0);
    blocos << fim;

    QList<Quadro> paginas{p1, p2};
    int n = 50;
    const int ultimaDeTexto = LinhasPagina - 2;
    auto quebra = [&] {
        while (n <= ultimaDeTexto)
            paginas.last() << vazia(n++);
        paginas.last() << regra(LinhasPagina);
        paginas << Quadro{regra(1)};
        n = 2;
    };
    for (const Quadro &b : blocos) {
        if (n + b.size() - 1 > ultimaDeTexto && b.size() <= ultimaDeTexto - 1)
            quebra();
        for (LinhaMoldura l : b) {
            if (n > ultimaDeTexto)
                quebra();
            l.linha = n++;
            paginas.last() << l;
        }
    }
    paginas.last() << regra(n + 1);
    // The page marks once the pages are counted: page 1's on line 81, each
    // other's on the line before its closing rule.
    const int total = paginas.size();
    paginas[0] << marcaPagina(81, 1, total);
    for (int p = 1; p < total; ++p)
        paginas[p] << marcaPagina(paginas[p].last().linha - 1, p + 1, total);
    return paginas;
}

void ContratoIntermitente::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    if (empregado.valor(QStringLiteral("SB")) <= 0 && aviso)
        aviso(ContratoExperiencia::avisoSemSalario(empregado));
    const QList<Quadro> paginasDaVia = paginas(empregado, empresa);
    for (int via = 1; via <= vias; ++via) {
        for (int p = 0; p < paginasDaVia.size(); ++p) {
            if (via > 1 || p > 0)
                job.newPage();
            imprimeQuadro(job, moldura, paginasDaVia.at(p), 0);
        }
    }
}

} // namespace kx::payroll::documentos
