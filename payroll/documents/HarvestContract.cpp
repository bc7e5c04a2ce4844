#include "payroll/documents/HarvestContract.h"

#include "common/TextRoutines.h"
#include "payroll/documents/ExperienceContract.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::payroll::documentos {

namespace linhasContrato {

namespace {

QString ap(const Ficha &f, const char *coluna)
{
    return f.aparado(QLatin1String(coluna));
}

} // namespace

QString rotuloDocumento(const QString &cpfCnpj)
{
    switch (cpfCnpj.size()) {
    case 18:
        return QStringLiteral(", CNPJ ");
    case 16:
        return QStringLiteral(", CEI ");
    case 14:
        return QStringLiteral(", CPF ");
    default:
        return QString();
    }
}

QString empresa(const Ficha &e)
{
    const QString rotulo = rotuloDocumento(ap(e, "CPF_CNPJ"));
    if (rotulo.isEmpty())
        return QString();
    return QStringLiteral("| Empresa: ") + ap(e, "RAZAO_SOCIAL") + rotulo + ap(e, "CPF_CNPJ") + QLatin1Char(',');
}

QString enderecoEmpresa(const Ficha &e)
{
    return ap(e, "ENDERECO") + QStringLiteral(", ") + ap(e, "NUMERO") + QLatin1Char(' ') + ap(e, "COMPLEMENTO")
           + QStringLiteral(", ") + ap(e, "BAIRRO") + QStringLiteral(", ") + ap(e, "CIDADE") + QStringLiteral(", ")
           + ap(e, "ESTADO") + QLatin1Char(',');
}

QString empregado(const Ficha &f)
{
    return QStringLiteral("| empregado(a) ") + ap(f, "EMPREGADO") + QStringLiteral(", ") + ap(f, "CIVIL")
           + QStringLiteral(", CTPS Nº ") + ap(f, "NCTPS") + QLatin1Char('-') + ap(f, "SCTPS") + QLatin1Char('-')
           + ap(f, "ECTPS") + QLatin1Char(',');
}

QString residencia(const Ficha &f)
{
    return QStringLiteral("| residente a ") + ap(f, "ENDERECO") + QStringLiteral(", ") + ap(f, "BAIRRO")
           + QStringLiteral(", ") + ap(f, "CIDADE") + QStringLiteral(", ") + ap(f, "UF") + QLatin1Char(',');
}

QString salario(const Ficha &f, QChar fim)
{
    const double valor = std::max(0.0, f.valor(QStringLiteral("SB")));
    return QStringLiteral("| R$") + textoValor(valor)
           + (ap(f, "COD_SALARIO") == QLatin1String("M") ? QStringLiteral(" por mês") : QStringLiteral(" por hora")) + fim;
}

LinhaMoldura localData(int linha, const Ficha &e, const QDate &data)
{
    return dados(linha, {{33, linhaLocalData(ap(e, "CIDADE"), ap(e, "ESTADO"), data)}});
}

LinhaMoldura assinaturas(int linha)
{
    const QString traco(42, QLatin1Char('_'));
    return dados(linha, {{3, traco}, {47, traco}});
}

LinhaMoldura nomes(int linha, const Ficha &e, const Ficha &f)
{
    return dados(linha, {{3, ap(e, "RAZAO_SOCIAL"), 42}, {47, ap(f, "EMPREGADO")}});
}

} // namespace linhasContrato

namespace {

const LinhaFixa SafraFixas[] = {
    {5, "|      Pelo presente instrumento particular de Contrato Individual de Safra, a"},
    {8, "| representada neste ato adiante designada como EMPREGADOR, e o"},
    {11, "| adiante designado como EMPREGADO(A), ficando justo e contratados o seguinte:"},
    {13, "| 1º - O EMPREGADO(A) é admitido(a) para exercer a função de trabalhador(a) rural na"},
    {14, "| colheita de café desta safra, ficando o presente contrato extinto automaticamente com"},
    {15, "| o término da colheita, independentemente de qualquer aviso."},
    {16, "| Parágrafo Único - Entende-se por atividade de safra todo o trabalho da colheita, desde"},
    {17, "| a apanha do café até a sua secagem manual."},
    {18, "| 2º - O salário ajustado é de"},
    {20, "| ficando  garantido  ao  empregado  o  salário mínimo diário, pelas jornadas normais de"},
    {21, "| trabalho,  podendo  ser  efetuados  os  seguintes  descontos  que o empregado desde já"},
    {23, "| mínimo, c) os danos causados pelo empregado aos bens do empregador, inclusive à casa"},
    {24, "| de moradia, nos casos de culpa ou dolo, d) os adiantamentos salariais feitos ao"},
    {25, "| empregado."},
    {26, "| Parágrafo Único - A moradia, a energia elétrica, a água, o leite, a lenha e outras"},
    {27, "| utilidades fornecidas pelo empregador, bem como os bens destinados à subsistência da"},
    {28, "| família do empregado, não integram o salário para nenhum efeito."},
    {29, "| 3º - O EMPREGADO(A) executará pessoalmente o trabalho da cláusula primeira, não podendo"},
    {30, "| chamar terceiros (esposa, filhos, irmãos) para ajudá-lo, salvo se o empregador os"},
    {31, "| contratar por meio de contratos individuais próprios."},
    {32, "| Parágrafo Único - Fica expressamente proibido trabalho do menor de 16 (dezesseis) anos"},
    {33, "| 4º - O empregado obriga-se a manter em bom estado a casa que ocupar, com os reparos"},
    {34, "| indispensáveis, ficando entendido que deverá desocupá-la dentro de 30 (trinta) dias da"},
    {35, "| extinção do contrato. Durante esse prazo, o empregador poderá transferir o empregado,"},
    {36, "| sem qualquer ônus para ele, para outra casa em condições semelhantes, por conveniência"},
    {37, "| do serviço ou da propriedade, a qual permanecerá à disposição do"},
    {38, "| empregado até que se complete o período de 30 dias. Tal transferência se dará quando a"},
    {39, "| casa ocupada for necessária ao empregador para alojar outro trabalhador ou para a"},
    {40, "| execução de reparos. Constitui justa causa para a rescisão do contrato qualquer ato"},
    {41, "| doloso ou culposo do empregado contra a propriedade rural do empregador, inclusive"},
    {42, "| contra a casa de moradia."},
    {43, "| Parágrafo Único - O  prazo  previsto  nesta  cláusula beneficia apenas o empregado que"},
    {44, "| cumprir pelo menos 2/3 (dois terços) do seu contrato. No caso rescisão antecipada, por"},
    {45, "| qualquer das partes, o prazo será de 05 (cinco) dias."},
    {46, "| 5º - O trabalho será prestado dentro do horário normal de trabalho previsto na"},
    {47, "| legislação trabalhista em vigor."},
    {48, "| 6º - Qualquer das partes poderá rescindir o presente contrato a qualquer tempo, nos"},
    {49, "| termos da legislação em vigor."},
    {50, "| 7º - O descumprimento das obrigações contratuais pelo empregado sujeitá-lo-á às penas"},
    {51, "| sucessivas de advertência, verbal ou escrita, suspensão e dispensa, salvo se a falta"},
    {52, "| cometida for grave o suficiente para justificar a dispensa imediata, tais como"},
    {53, "| improbidade, agressão física ou moral no local de trabalho e embriaguez habitual ou"},
    {54, "| em serviço."},
    {55, "| 8º - Terminada a safra, extingue-se automaticamente o contrato, e o empregado não"},
    {56, "| terá direito a aviso prévio, nem a multa de 40% do FGTS."},
    {57, "| Parágrafo Único - Ocorrendo a rescisão antes do término da safra, por iniciativa do"},
    {58, "| empregador,  sem  justa  causa,  será  devido o aviso prévio e os 40% do FGTS, além de"},
    {59, "| outros encargos previstos na legislação em vigor."},
    {60, "| 9º - O empregador descontará dos salários e recolherá as contribuições previdenciárias"},
    {61, "| (INSS) devidas pelo empregado, incidentes sobre a folha de pagamento, na forma da"},
    {62, "| legislação em vigor. As contribuições incidentes sobre a receita bruta proveniente da"},
    {63, "| comercialização da produção da safra serão recolhidas pelo adquirente, nos termos da"},
    {64, "| legislação previdenciária."},
    {65, "| 10º- O empregador fornecerá ao empregado transporte adequado e seguro para o trabalho,"},
    {66, "| gratuitamente,  nos  termos  das instruções de serviço nº 370 do DER-ES e da Instrução"},
    {67, "| Normativa Intersecretarial nº 01/94."},
    {68, "| 11º- O empregador fornecerá local adequado para as refeições e água potável, tanto"},
    {69, "| nesse local como no local de trabalho."},
    {70, "| Parágrafo Único - Considera-se local adequado para as refeições um local coberto no"},
    {71, "| meio do cafezal."},
    {73, "|      E por assim terem justos e contratados, assinam as partes  o  presente  contrato,"},
    {74, "| depois de lido e achado conforme, em 2(duas) vias de igual teor impressas  eletronica-"},
    {75, "| mente para que produza desde já, seus legais efeitos."},
};

} // namespace

Quadro ContratoSafra::pagina(const Ficha &empregado, const Ficha &empresa) const
{
    namespace lc = linhasContrato;
    Quadro q;
    q << regra(2) << dados(3, {{1, QStringLiteral("| CONTRATO INDIVIDUAL DE SAFRA")}}) << vazia(4);
    for (const LinhaFixa &l : SafraFixas)
        q << dados(l.linha, {{1, QString::fromUtf8(l.texto)}});
    const QString linhaEmpresa = lc::empresa(empresa);
    if (!linhaEmpresa.isEmpty())
        q << dados(6, {{1, linhaEmpresa}});
    q << dados(7, {{1, QStringLiteral("| sito a ") + lc::enderecoEmpresa(empresa)}});
    q << dados(9, {{1, lc::empregado(empregado)}}) << dados(10, {{1, lc::residencia(empregado)}}) << vazia(12);
    q << dados(19, {{1, lc::salario(empregado, QLatin1Char(','))}});
    q << dados(22, {{1, QStringLiteral("| autoriza: a) Moradia ") + StrZero(moradia.trimmed(), 2)
                               + QStringLiteral(" % do salário mínimo, b) Alimentação preparada  ")
                               + StrZero(alimentacao.trimmed(), 2) + QStringLiteral(" % do salário |")}});
    q << vazia(72) << vazia(76) << lc::localData(77, empresa, empregado.data(QStringLiteral("ADMISSAO")));
    q << vazia(78) << vazia(79) << lc::assinaturas(80) << lc::nomes(81, empresa, empregado);
    q << dados(82, {{18, QStringLiteral("EMPREGADOR")}, {61, QStringLiteral("EMPREGADO(A)")}}) << vazia(83) << regra(84);
    return q;
}

void ContratoSafra::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    if (empregado.valor(QStringLiteral("SB")) <= 0 && aviso)
        aviso(ContratoExperiencia::avisoSemSalario(empregado));
    const Quadro q = pagina(empregado, empresa);
    for (int via = 1; via <= vias; ++via) {
        if (via > 1)
            job.newPage();
        imprimeQuadro(job, moldura, q, 0);
    }
}

} // namespace kx::payroll::documentos
