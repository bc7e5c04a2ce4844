#include "payroll/AgreementDocument.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::payroll {

namespace {

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

ReportFont fonte(int pt, bool negrito = false)
{
    return {QStringLiteral("Arial"), pt * 96 / 72, negrito, false};
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

QStringList opcoesAcordo(const QString &codigoAfastamento, const QString &percReducao)
{
    QStringList linhas = {QStringLiteral("[   ] Suspender temporariamente por até 120 dias"),
                          QStringLiteral("[   ] Redução de 25% carga horária por até 120 dias"),
                          QStringLiteral("[   ] Redução de 50% carga horária por até 120 dias"),
                          QStringLiteral("[   ] Redução de 70% carga horária por até 120 dias")};
    auto marca = [&linhas](int i) { linhas[i].replace(0, 5, QStringLiteral("[ X ]")); };
    const QString codigo = codigoAfastamento.trimmed();
    if (codigo == QLatin1String("81")) {
        marca(0);
    } else if (codigo == QLatin1String("82")) {
        const QString perc = percReducao.trimmed();
        marca(perc == QLatin1String("25") ? 1 : perc == QLatin1String("50") ? 2 : 3);
    }
    return linhas;
}

QString linhaPrazo(const QDate &inicio, const QDate &fim)
{
    // a leave without dates prints its term without a count
    const QString dias = inicio.isValid() && fim.isValid() ? QString::number(inicio.daysTo(fim) + 1) : QString();
    return QStringLiteral("O presente contrato será de ") + dias + QStringLiteral(" dias com inicio em ") + data(inicio)
         + QStringLiteral(" e término em ") + data(fim) + QLatin1Char('.');
}

QString localEData(const QString &cidade, const QString &estado, const QDate &assinatura)
{
    return cidade.trimmed() + QStringLiteral(" - ") + estado.trimmed() + QStringLiteral(", ")
         + DataPorExtenso(assinatura);
}

QString enderecoAcordo(const QString &endereco, const QString &numero, const QString &complemento)
{
    return endereco.trimmed() + QStringLiteral(", ") + numero.trimmed() + QLatin1Char(' ') + complemento.trimmed();
}

DadosAcordo leDadosAcordo(TDM &dm, const QDate &assinatura)
{
    DadosAcordo d;
    Dataset *af = dm.PS_Afast;
    if (af->isOpen() && af->hasCurrentRow()) {
        d.codigoAfastamento = texto(af, "AFICA");
        d.percReducao = texto(af, "PERC_REDUCAO");
        d.inicio = af->field(QStringLiteral("AFI"))->asDate();
        d.fim = af->field(QStringLiteral("AFF"))->asDate();
    }
    d.assinatura = assinatura;
    Dataset *e = dm.OS_Empresas;
    d.razaoSocial = texto(e, "RAZAO_SOCIAL");
    d.cnpj = texto(e, "CPF_CNPJ");
    d.enderecoEmpresa = enderecoAcordo(texto(e, "ENDERECO"), texto(e, "NUMERO"), texto(e, "COMPLEMENTO"));
    d.cidadeEmpresa = texto(e, "CIDADE");
    d.bairroEmpresa = texto(e, "BAIRRO");
    d.estado = texto(e, "ESTADO");
    d.cepEmpresa = texto(e, "CEP");
    d.telefones = texto(e, "TELEFONES");
    Dataset *f = dm.PS_Folha;
    d.empregado = texto(f, "EMPREGADO");
    d.enderecoEmpregado = enderecoAcordo(texto(f, "ENDERECO"), texto(f, "NUMERO"), texto(f, "COMPLEMENTO"));
    d.cidade = texto(f, "CIDADE");
    d.bairro = texto(f, "BAIRRO");
    d.uf = texto(f, "UF");
    d.cep = texto(f, "CEP");
    d.fone = texto(f, "FONE");
    d.matricula = texto(f, "MAT");
    d.cpf = texto(f, "CPF");
    return d;
}

ReportDocument documentoAcordo(const DadosAcordo &d)
{
    ReportDocument doc;
    doc.newPage();
    const double esq = 60, largura = 674;
    double y = 40;
    doc.text(397, y, QStringLiteral("ACORDO INDIVIDUAL DE SUSPENSÃO DE CONTRATO DE TRABALHO"), fonte(12, true),
             TextAlign::Center);
    y += 30;
    auto bloco = [&](const QStringList &linhas) {
        for (const QString &l : linhas) {
            doc.text(esq, y, l, fonte(9));
            y += 14;
        }
        y += 6;
    };
    bloco({QStringLiteral("EMPREGADOR"), QStringLiteral("Razão Social: ") + d.razaoSocial,
           QStringLiteral("CNPJ: ") + d.cnpj, QStringLiteral("Endereço: ") + d.enderecoEmpresa,
           QStringLiteral("Cidade: ") + d.cidadeEmpresa, QStringLiteral("Bairro: ") + d.bairroEmpresa,
           QStringLiteral("Estado: ") + d.estado, QStringLiteral("CEP: ") + d.cepEmpresa,
           QStringLiteral("Fone: ") + d.telefones});
    bloco({QStringLiteral("EMPREGADO"), QStringLiteral("Empregado: ") + d.empregado,
           QStringLiteral("Endereço: ") + d.enderecoEmpregado, QStringLiteral("Cidade: ") + d.cidade,
           QStringLiteral("Bairro: ") + d.bairro, QStringLiteral("Estado: ") + d.uf, QStringLiteral("CEP: ") + d.cep,
           QStringLiteral("Fone: ") + d.fone, QStringLiteral("Matricula: ") + d.matricula,
           QStringLiteral("CPF: ") + d.cpf});
    const QStringList paragrafos = {
        QStringLiteral("Considerando o estado de calamidade pública e a emergência de saúde pública de importância "
                       "internacional, e com o objetivo de preservar o emprego e a renda, as partes acima celebram o "
                       "presente acordo individual, nos termos do Programa Emergencial de Manutenção do Emprego e da "
                       "Renda instituído pela Medida Provisória nº 1.045/2021."),
        QStringLiteral("Cláusula 1ª: O presente acordo atende à manifestação expressa do empregado de suspender o "
                       "contrato de trabalho, para a preservação do seu emprego."),
        QStringLiteral("Cláusula 2ª: O contrato de trabalho e salário ficarão suspensos conforme a opção a seguir:"),
    };
    auto escreve = [&](const QStringList &textos) {
        for (const QString &p : textos) {
            doc.memo(QRectF(esq, y, largura, 48), {p}, fonte(9), TextAlign::Justify);
            y += 48;
        }
    };
    escreve(paragrafos);
    for (const QString &l : opcoesAcordo(d.codigoAfastamento, d.percReducao)) {
        doc.text(esq + 20, y, l, fonte(9));
        y += 14;
    }
    y += 6;
    doc.text(esq, y, linhaPrazo(d.inicio, d.fim), fonte(9));
    y += 22;
    const QStringList clausulas = {
        QStringLiteral("Cláusula 3ª: Durante a suspensão o empregado receberá o Benefício Emergencial de Preservação "
                       "do Emprego e da Renda, calculado como o seguro-desemprego e pago pelo Ministério da "
                       "Economia; o empregador informará o acordo em até dez dias e a primeira parcela será paga em "
                       "até trinta dias."),
        QStringLiteral("Cláusula 4ª: O contrato será restabelecido no prazo de dois dias corridos contados da "
                       "cessação do estado de calamidade pública, da data final pactuada ou da comunicação do "
                       "empregador que antecipe o fim do período de suspensão."),
        QStringLiteral("Cláusula 5ª: Fica reconhecida a garantia provisória no emprego durante o período de "
                       "suspensão e, após o restabelecimento, por período equivalente."),
        QStringLiteral("Por estarem assim ajustadas, firmam o presente acordo individual em 2 vias."),
    };
    escreve(clausulas);
    doc.text(397, y, localEData(d.cidadeEmpresa, d.estado, d.assinatura), fonte(9), TextAlign::Center);
    y += 50;
    // a signature line with what stands under it
    auto assinatura = [&doc](double x, double yy, const QStringList &abaixo) {
        doc.text(x, yy, QStringLiteral("______________________________"), fonte(9), TextAlign::Center);
        for (int i = 0; i < abaixo.size(); ++i)
            doc.text(x, yy + 14 * (i + 1), abaixo[i], fonte(9, i == 0 && abaixo.size() > 1), TextAlign::Center);
    };
    assinatura(220, y, {QStringLiteral("CONTRATANTE"), d.razaoSocial});
    assinatura(574, y, {QStringLiteral("EMPREGADO"), d.empregado});
    y += 70;
    doc.text(397, y, QStringLiteral("TESTEMUNHAS"), fonte(9, true), TextAlign::Center);
    y += 40;
    assinatura(220, y, {QStringLiteral("Testemunha 1")});
    assinatura(574, y, {QStringLiteral("Testemunha 2")});
    return doc;
}

} // namespace kx::payroll
