#include "services/ServicoRegras.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

#include <QDir>
#include <cmath>

namespace kx::services {

double quatroCasas(double valor)
{
    return RoundHalfEven(valor, 4);
}

double centavos(double valor)
{
    return RoundHalfEven(valor, 2);
}

double baseComReducao(double total, double dedbc, double baseAtual)
{
    if (!(dedbc > 0))
        return baseAtual;
    return centavos(total - centavos(total * dedbc / 100.0));
}

double baseSemMaterial(double total, double material, double naoTributado)
{
    return quatroCasas(total - (material + naoTributado));
}

double valorIss(double base, double aliquota)
{
    return quatroCasas(base * aliquota / 100.0);
}

double valorIrrf(double total, double aliquota)
{
    return quatroCasas(total * aliquota / 100.0);
}

double totalRetido(double issRetido, double inssRetido, double irrf, double lei10833)
{
    double retido = 0;
    for (double v : {issRetido, inssRetido, irrf, lei10833})
        if (v > 0)
            retido += v;
    return retido;
}

double valorLiquido(double total, double retido)
{
    return centavos(total - retido);
}

std::vector<Parcela> parcelas(const QString &nota, double liquido, int quantidade, int primVenc, int intervalo,
                              const QDate &emissao)
{
    std::vector<Parcela> r;
    if (quantidade < 1)
        return r;
    const double liquidoCent = centavos(liquido);
    const double parte = centavos(liquidoCent / quantidade);
    const int primeiro = primVenc == 0 ? 0 : 1;
    for (int i = 0; i < quantidade; ++i) {
        const int n = primeiro + i;
        Parcela p;
        p.dup = nota.trimmed() + QLatin1Char('-') + QString::number(n);
        p.vencimento = primVenc > 0 ? emissao.addDays(primVenc + qint64(intervalo) * (n - 1))
                                    : emissao.addDays(qint64(intervalo) * n);
        // The last one takes what the equal shares left over or took too much.
        p.valor = i + 1 < quantidade ? parte : centavos(liquidoCent - parte * (quantidade - 1));
        r.push_back(p);
    }
    return r;
}

QString codigoIr(bool simples, bool pis, bool cofins, bool csll, bool irpj, const QString &codTrib)
{
    QString c;
    if (simples && codTrib.trimmed() == QLatin1String("Y"))
        c += QLatin1Char('S');
    if (pis)
        c += QLatin1Char('P');
    if (cofins)
        c += QLatin1Char('C');
    if (csll)
        c += QLatin1Char('L');
    if (irpj)
        c += QLatin1Char('I');
    return c;
}

namespace {
const char *const Anexos[] = {"Ax I", "Ax II", "Ax III", "Ax IV", "Ax V"};
}

QString codigoAnexo(int indice)
{
    if (indice < 0 || indice > 4)
        indice = 4;
    return QString::fromLatin1(Anexos[indice]);
}

int indiceAnexo(const QString &codIra)
{
    const QString t = codIra.trimmed();
    for (int i = 0; i < 5; ++i)
        if (t == QLatin1String(Anexos[i]))
            return i;
    return -1;
}

bool temLetra(const QString &codIr, QChar letra)
{
    return codIr.left(5).contains(letra);
}

QDate inicioProposto(const QDate &hoje)
{
    const QDate d = hoje.addDays(-22);
    return QDate(d.year(), d.month(), 1);
}

QDate fimDoPeriodo(const QDate &inicio)
{
    const QDate d = QDate(inicio.year(), inicio.month(), 15).addDays(30);
    return d.addDays(-d.day());
}

QDate inicioMesAnterior(const QDate &inicioPeriodo)
{
    const QDate meio = inicioPeriodo.addDays(15);
    const QDate d = meio.addDays(-30);
    return d.addDays(-d.day() + 1);
}

QDate fimMesAnterior(const QDate &inicioPeriodo)
{
    const QDate meio = inicioPeriodo.addDays(15);
    return meio.addDays(-meio.day());
}

QString criaPastaXml(const QString &pastaPrograma, int codEmp, const QDate &fimPeriodo)
{
    const QString rel = QStringLiteral("NFS_XML/%1/%2_%3")
                            .arg(StrZero(QString::number(codEmp), 5))
                            .arg(fimPeriodo.year(), 4, 10, QLatin1Char('0'))
                            .arg(fimPeriodo.month(), 2, 10, QLatin1Char('0'));
    QDir(pastaPrograma).mkpath(rel);
    return QDir(pastaPrograma).filePath(rel);
}

const std::vector<TipoServico> &tiposServico()
{
    static const std::vector<TipoServico> tipos = {
        {"100000001", "Limpeza, conservação ou zeladoria"},
        {"100000002", "Vigilância ou segurança"},
        {"100000003", "Construção civil"},
        {"100000004", "Serviços de natureza rural"},
        {"100000005", "Digitação"},
        {"100000006", "Preparação de dados para processamento"},
        {"100000007", "Acabamento"},
        {"100000008", "Embalagem"},
        {"100000009", "Acondicionamento"},
        {"100000010", "Cobrança"},
        {"100000011", "Coleta ou reciclagem de lixo ou de resíduos"},
        {"100000012", "Copa"},
        {"100000013", "Hotelaria"},
        {"100000014", "Corte ou ligação de serviços públicos"},
        {"100000015", "Distribuição"},
        {"100000016", "Treinamento e ensino"},
        {"100000017", "Entrega de contas e de documentos"},
        {"100000018", "Ligação de medidores"},
        {"100000019", "Leitura de medidores"},
        {"100000020", "Manutenção de instalações, de máquinas ou de equipamentos"},
        {"100000021", "Montagem"},
        {"100000022", "Operação de máquinas, de equipamentos e de veículos"},
        {"100000023", "Operação de pedágio ou de terminal de transporte"},
        {"100000024", "Operação de transporte de passageiros"},
        {"100000025", "Portaria, recepção ou ascensorista"},
        {"100000026", "Recepção, triagem ou movimentação de materiais"},
        {"100000027", "Promoção de vendas ou de eventos"},
        {"100000028", "Secretaria e expediente"},
        {"100000029", "Saúde"},
        {"100000030", "Telefonia ou telemarketing"},
        {"100000031", "Trabalho temporário na forma da Lei nº 6.019, de janeiro de 1974"},
    };
    return tipos;
}

bool mantemContasReceber(const QString &mjmConvVal)
{
    return mjmConvVal.trimmed() == QLatin1String("S");
}

} // namespace kx::services
